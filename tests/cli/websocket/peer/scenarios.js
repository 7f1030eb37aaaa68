// A ws client that puts the framework's echo server through its paces and
// prints one line per check.
const fs = require('fs');
const WebSocket = require('ws');
const url = process.argv[2];
const opts = process.argv[3] ? { ca: fs.readFileSync(process.argv[3]) } : {};

function open() {
    return new Promise((resolve, reject) => {
        const ws = new WebSocket(url + '/chat?room=1', opts);
        ws.on('open', () => resolve(ws));
        ws.on('error', reject);
    });
}
const next = (ws) => new Promise((resolve) => ws.once('message', (d) => resolve(Buffer.from(d))));
const closed = (ws) => new Promise((resolve) => ws.once('close', (code) => resolve(code)));

async function main() {
    const ws = await open();
    const cases = [['text', Buffer.from('hello')], ['binary', Buffer.from([0, 1, 2, 255])],
                   ['empty', Buffer.alloc(0)], ['1MiB', Buffer.alloc(1 << 20, 7)]];
    for (const [name, data] of cases) {
        ws.send(name === 'text' ? data.toString() : data);
        const got = await next(ws);
        console.log(name, got.equals(data) ? 'echoed' : 'differs', got.length);
    }
    ws.send('frag-', { fin: false });
    ws.send('men', { fin: false });
    ws.send('ted', { fin: true });
    console.log('fragmented', (await next(ws)).toString());
    const pong = new Promise((resolve) => ws.once('pong', (d) => resolve(d.toString())));
    ws.ping('p1');
    console.log('pong', await pong);
    ws.ping('zz');
    ws.send('after ping');
    console.log('next message', (await next(ws)).toString());
    ws.close(1000);
    console.log('close', await closed(ws));
    for (const code of [1001, 3000, 4999]) {
        const w = await open();
        w.close(code, 'bye');
        console.log('close', code, '->', await closed(w));
    }
    const gone = await open();
    gone._socket.destroy();
    await new Promise((r) => setTimeout(r, 200));
    const last = await open();
    last.send('shutdown');
    console.log('close', await closed(last));
}
main().catch((e) => { console.log('error', e.message); process.exit(1); });

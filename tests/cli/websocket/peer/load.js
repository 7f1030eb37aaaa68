// N ws clients connected at once, each sending M messages and counting the
// echoes; prints the totals, then asks the server to stop.
const WebSocket = require('ws');
const [url, n, m] = [process.argv[2], +process.argv[3], +process.argv[4]];
let open = 0, echoed = 0, wrong = 0, done = 0;
const clients = [];
for (let i = 0; i < n; i++) {
    const ws = new WebSocket(url);
    clients.push(ws);
    let expect = 0;
    ws.on('open', () => {
        if (++open === n) clients.forEach((c, k) => { for (let j = 0; j < m; j++) c.send(`c${k} m${j}`); });
    });
    ws.on('message', (d) => {
        if (d.toString() !== `c${i} m${expect++}`) wrong++;
        echoed++;
        if (expect === m && ++done === n) finish();
    });
    ws.on('error', (e) => console.log('error', e.message));
}
function finish() {
    console.log('echoed', echoed, 'wrong', wrong);
    const last = new WebSocket(url);
    last.on('open', () => last.send('shutdown'));
    last.on('close', () => process.exit(0));
}

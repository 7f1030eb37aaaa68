// The node side of bench/websocket.php, on npm's ws package:
//   node websocket.js server PORT
//       an echo server (the reference): every message goes back as it came
//   node websocket.js client URL CONNECTIONS SECONDS BYTES START
//       opens CONNECTIONS clients; once all are open and the clock has
//       reached START (milliseconds since the epoch, so that several client
//       processes measure the same window), each sends a message of BYTES
//       bytes, waits for its echo and sends the next, for SECONDS seconds;
//       prints "round trips N seconds S wrong W".
const WebSocket = require('ws');
const [mode, ...args] = process.argv.slice(2);

if (mode === 'server') {
    const wss = new WebSocket.Server({ port: +args[0], host: '127.0.0.1' });
    wss.on('listening', () => console.log('listening'));
    wss.on('connection', (ws) => ws.on('message', (data, binary) => ws.send(data, { binary })));
} else {
    const [url, n, seconds, bytes, at] = [args[0], +args[1], +args[2], +args[3], +args[4] || 0];
    const clients = [];
    let open = 0, trips = 0, wrong = 0, closed = 0, running = false, start = 0;
    for (let i = 0; i < n; i++) {
        const ws = new WebSocket(url, { perMessageDeflate: false });
        const message = ('c' + i + ' ').padEnd(bytes, 'x');
        clients.push([ws, message]);
        ws.on('open', () => { if (++open === n) setTimeout(begin, Math.max(0, at - Date.now())); });
        ws.on('message', (d) => {
            if (d.toString() !== message) wrong++;
            if (!running) return;
            trips++;
            ws.send(message);
        });
        ws.on('error', (e) => { console.log('error', e.message); process.exit(1); });
        ws.on('close', () => { if (++closed === n) process.exit(0); });
    }
    function begin() {
        running = true;
        start = process.hrtime.bigint();
        for (const [ws, message] of clients) ws.send(message);
        setTimeout(() => {
            running = false;
            const elapsed = Number(process.hrtime.bigint() - start) / 1e9;
            console.log('round trips', trips, 'seconds', elapsed.toFixed(3), 'wrong', wrong);
            for (const [ws] of clients) ws.close(1000);
            setTimeout(() => process.exit(0), 2000);
        }, seconds * 1000);
    }
}

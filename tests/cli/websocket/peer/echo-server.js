// A ws echo server for the framework's client: echoes every message with
// its type, pings each new client, and prints what it saw.
const fs = require('fs');
const https = require('https');
const WebSocket = require('ws');
const [port, cert, key] = process.argv.slice(2);
let options = { port: +port, host: '127.0.0.1' };
if (cert) {
    const server = https.createServer({ cert: fs.readFileSync(cert), key: fs.readFileSync(key) });
    server.listen(+port, '127.0.0.1');
    options = { server };
}
const wss = new WebSocket.Server(options);
wss.on('listening', () => console.log('listening'));
wss.on('connection', (ws, req) => {
    console.log('url', req.url, 'origin', req.headers.origin);
    ws.on('pong', (d) => console.log('pong', d.toString()));
    ws.on('message', (data, binary) => ws.send(data, { binary }));
    ws.on('close', (code) => { console.log('closed', code); process.exit(0); });
    ws.ping('hi');
});

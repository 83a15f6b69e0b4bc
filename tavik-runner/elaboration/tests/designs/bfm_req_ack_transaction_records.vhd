-- A driver process hands transaction records to a responder through a record signal with a
-- request/acknowledge handshake; the driver waits for the acknowledge with a timeout and checks which
-- way the wait ended with 'event and now. A monitor counts every assignment through 'transaction, and
-- the handshake signals are global signals declared in a package.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package txn_pkg is
  type op_t is (op_read, op_write, op_idle);
  type txn_t is record
    op : op_t;
    addr : unsigned(7 downto 0);
    data : std_logic_vector(15 downto 0);
    tag : natural;
  end record;
  constant TXN_NONE : txn_t := (op => op_idle, addr => (others => '0'), data => (others => '0'), tag => 0);
  signal req : std_logic := '0';
  signal ackn : std_logic := '0';
  signal request : txn_t := TXN_NONE;
  signal response : txn_t := TXN_NONE;
  procedure issue(signal req_s : out std_logic; signal txn_s : out txn_t; txn : txn_t;
                  signal ack_s : in std_logic; constant timeout : time; variable ok : out boolean);
end package;

package body txn_pkg is
  procedure issue(signal req_s : out std_logic; signal txn_s : out txn_t; txn : txn_t;
                  signal ack_s : in std_logic; constant timeout : time; variable ok : out boolean) is
    variable started : time;
  begin
    txn_s <= txn;
    req_s <= '1';
    started := now;
    wait until ack_s = '1' for timeout;
    ok := ack_s = '1';
    if ack_s = '1' and ack_s'event then
      report "tag " & integer'image(txn.tag) & " acknowledged after " & time'image(now - started);
    else
      report "tag " & integer'image(txn.tag) & " timed out at " & time'image(now) severity warning;
    end if;
    req_s <= '0';
    if ack_s = '1' then
      wait until ack_s = '0';
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.txn_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal assignments : natural := 0;
begin
  responder : process
    type mem_t is array (0 to 15) of std_logic_vector(15 downto 0);
    variable mem : mem_t := (others => x"DEAD");
    variable latency : time;
  begin
    wait until req = '1';
    latency := (10 + 10 * (request.tag mod 3)) * 1 ns;
    if request.addr >= 16 then
      -- out of range: never acknowledge
      wait until req = '0';
    else
      wait for latency;
      case request.op is
        when op_write =>
          mem(to_integer(request.addr)) := request.data;
          response <= request;
        when op_read =>
          response <= (op_read, request.addr, mem(to_integer(request.addr)), request.tag);
        when op_idle =>
          null;
      end case;
      ackn <= '1';
      wait until req = '0';
      ackn <= '0';
    end if;
  end process;

  monitor : process (request'transaction)
  begin
    if now > 0 ns then
      assignments <= assignments + 1;
    end if;
  end process;

  driver : process
    variable ok : boolean;
    variable failures : natural := 0;
  begin
    issue(req, request, (op_write, x"03", x"1234", 1), ackn, 100 ns, ok);
    issue(req, request, (op_write, x"04", x"ABCD", 2), ackn, 100 ns, ok);
    issue(req, request, (op_read, x"03", x"0000", 3), ackn, 100 ns, ok);
    assert response.data = x"1234" report "read back " & to_hstring(response.data) severity error;
    issue(req, request, (op_read, x"40", x"0000", 4), ackn, 100 ns, ok);
    if not ok then
      failures := failures + 1;
    end if;
    issue(req, request, (op_read, x"04", x"0000", 5), ackn, 15 ns, ok);
    if not ok then
      failures := failures + 1;
    end if;
    wait for 50 ns;
    issue(req, request, (op_read, x"05", x"0000", 6), ackn, 100 ns, ok);
    report "unwritten word " & to_hstring(response.data) & ", tag " & integer'image(response.tag);
    -- the same value again is still a transaction
    request <= request;
    wait for 1 ns;
    report "transactions seen: " & integer'image(assignments) & ", failures: " & integer'image(failures);
    std.env.stop(failures);
  end process;
end architecture;

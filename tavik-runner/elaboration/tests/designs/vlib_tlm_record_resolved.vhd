library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package tlm_pkg is
  type rec_t is record
    rdy     : std_ulogic;
    ack     : std_ulogic;
    op      : integer;
    addr    : std_ulogic_vector;
    data    : std_ulogic_vector;
  end record;
  type rec_vec is array (natural range <>) of rec_t;
  function resolve_rec(s : rec_vec) return rec_t;
  subtype trans_t is resolve_rec rec_t;

  function maximum_int(s : integer_vector) return integer;
  subtype max_int is maximum_int integer;

  procedure toggle(signal s : inout std_logic);
  procedure write_trans(signal t : inout trans_t; addr, data : std_ulogic_vector);
  procedure read_trans(signal t : inout trans_t; addr : std_ulogic_vector; variable data : out std_ulogic_vector);
end package;

package body tlm_pkg is
  function resolve_rec(s : rec_vec) return rec_t is
    variable r : rec_t(addr(s(s'low).addr'range), data(s(s'low).data'range));
  begin
    r := s(s'low);
    for i in s'low + 1 to s'high loop
      r.rdy := resolved(std_ulogic_vector'(r.rdy, s(i).rdy));
      r.ack := resolved(std_ulogic_vector'(r.ack, s(i).ack));
      r.op := maximum(r.op, s(i).op);
      for b in r.addr'range loop
        r.addr(b) := resolved(std_ulogic_vector'(r.addr(b), s(i).addr(b)));
      end loop;
      for b in r.data'range loop
        r.data(b) := resolved(std_ulogic_vector'(r.data(b), s(i).data(b)));
      end loop;
    end loop;
    return r;
  end function;

  function maximum_int(s : integer_vector) return integer is
    variable m : integer := integer'low;
  begin
    for i in s'range loop
      m := maximum(m, s(i));
    end loop;
    return m;
  end function;

  procedure toggle(signal s : inout std_logic) is
  begin
    s <= not s;
  end procedure;

  procedure write_trans(signal t : inout trans_t; addr, data : std_ulogic_vector) is
  begin
    t.addr <= addr;
    t.data <= data;
    t.op <= 1;
    t.rdy <= not t.rdy;
    wait until t.ack'event;
    t.op <= 0;
    t.addr <= (t.addr'range => 'Z');
    t.data <= (t.data'range => 'Z');
  end procedure;

  procedure read_trans(signal t : inout trans_t; addr : std_ulogic_vector; variable data : out std_ulogic_vector) is
  begin
    t.addr <= addr;
    t.op <= 2;
    t.rdy <= not t.rdy;
    wait until t.ack'event;
    data := t.data;
    t.op <= 0;
    t.addr <= (t.addr'range => 'Z');
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tlm_pkg.all;

entity mem_model is
  port (trans : inout trans_t; hits : out max_int);
end entity;

architecture model of mem_model is
begin
  process
    type mem_t is array (natural range <>) of std_ulogic_vector(trans.data'range);
    variable mem : mem_t(0 to 2 ** trans.addr'length - 1) := (others => (others => '0'));
    variable n : natural := 0;
  begin
    trans <= (rdy => 'Z', ack => '0', op => integer'low, addr => (trans.addr'range => 'Z'), data => (trans.data'range => 'Z'));
    loop
      wait on trans.rdy;
      if trans.op > 0 then
        n := n + 1;
        hits <= n;
        case trans.op is
          when 1 =>
            mem(to_integer(unsigned(trans.addr))) := trans.data;
            wait for 2 ns;
          when 2 =>
            trans.data <= mem(to_integer(unsigned(trans.addr)));
            wait for 3 ns;
          when others =>
            report "bad op " & integer'image(trans.op) severity error;
        end case;
        trans.ack <= not trans.ack;
        wait on trans.rdy'transaction for 10 ns;
        trans.data <= (trans.data'range => 'Z');
      end if;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.tlm_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal bus_s : trans_t(addr(3 downto 0), data(7 downto 0));
  signal hits : max_int;
  signal toggles : std_logic := '0';
begin
  dut : entity work.mem_model port map (trans => bus_s, hits => hits);
  hits <= 0;

  process
    variable d : std_ulogic_vector(7 downto 0);
  begin
    bus_s <= (rdy => '0', ack => 'Z', op => 0, addr => "ZZZZ", data => "ZZZZZZZZ");
    wait for 1 ns;
    write_trans(bus_s, x"3", x"A5");
    report "wrote at " & time'image(now) & " hits " & integer'image(hits);
    write_trans(bus_s, x"C", x"5A");
    toggle(toggles);
    read_trans(bus_s, x"3", d);
    report "read 3 = " & to_hstring(d) & " at " & time'image(now) & " op " & integer'image(bus_s.op);
    read_trans(bus_s, x"C", d);
    report "read C = " & to_hstring(d) & " hits " & integer'image(hits);
    read_trans(bus_s, x"0", d);
    report "read 0 = " & to_hstring(d) & " data now " & to_string(bus_s.data) & " addr " & to_string(bus_s.addr);
    wait for 1 ns;
    report "idle: op " & integer'image(bus_s.op) & " data " & to_string(bus_s.data) & " rdy " & std_ulogic'image(bus_s.rdy) & " toggles " & std_ulogic'image(toggles);
    wait;
  end process;
end architecture;

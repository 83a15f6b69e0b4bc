library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package fifo_pkg is
  generic (type elem_t; DEPTH : positive; function image(e : elem_t) return string);
  type storage_t is array (0 to DEPTH - 1) of elem_t;
  type fifo_t is protected
    procedure push(e : elem_t);
    impure function pop return elem_t;
    impure function peek return elem_t;
    impure function size return natural;
    impure function full return boolean;
    impure function empty return boolean;
    impure function dump return string;
  end protected;
end package;
package body fifo_pkg is
  type fifo_t is protected body
    variable mem : storage_t;
    variable rd, wr, n : natural := 0;
    procedure push(e : elem_t) is
    begin
      assert n < DEPTH report "push on a full fifo" severity error;
      if n = DEPTH then return; end if;
      mem(wr) := e;
      wr := (wr + 1) mod DEPTH;
      n := n + 1;
    end procedure;
    impure function pop return elem_t is
      variable e : elem_t;
    begin
      assert n > 0 report "pop on an empty fifo" severity failure;
      e := mem(rd);
      rd := (rd + 1) mod DEPTH;
      n := n - 1;
      return e;
    end function;
    impure function peek return elem_t is
    begin
      return mem(rd);
    end function;
    impure function size return natural is
    begin
      return n;
    end function;
    impure function full return boolean is
    begin
      return n = DEPTH;
    end function;
    impure function empty return boolean is
    begin
      return n = 0;
    end function;
    impure function dump_from(i, k : natural) return string is
    begin
      if k = 0 then return ""; end if;
      return " " & image(mem(i)) & dump_from((i + 1) mod DEPTH, k - 1);
    end function;
    impure function dump return string is
    begin
      return "[" & integer'image(n) & "]" & dump_from(rd, n);
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package tx_pkg is
  type tx_t is record
    id   : natural;
    data : std_logic_vector(15 downto 0);
    last : boolean;
  end record;
  function image(t : tx_t) return string;
  function image(i : integer) return string;
end package;
package body tx_pkg is
  function ite(b : boolean) return string is
  begin
    if b then return "!"; else return ""; end if;
  end function;
  function image(t : tx_t) return string is
  begin
    return "#" & integer'image(t.id) & ":" & to_hstring(t.data) & ite(t.last);
  end function;
  function image(i : integer) return string is
  begin
    return integer'image(i);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tx_pkg.all;
entity tb is end;
architecture sim of tb is
  package tx_fifo is new work.fifo_pkg generic map (elem_t => tx_t, DEPTH => 4, image => image);
  package int_fifo is new work.fifo_pkg generic map (elem_t => integer, DEPTH => 3, image => image);
  shared variable q : tx_fifo.fifo_t;
  shared variable qi : int_fifo.fifo_t;
  signal clk : std_logic := '0';
  signal stop : boolean := false;
  signal valid : std_logic := '0';
  signal bus_data : std_logic_vector(15 downto 0);
  signal bus_last : boolean;
  signal seen : natural := 0;
begin
  clk <= not clk after 5 ns when not stop;
  producer : process
    variable t : tx_t;
  begin
    for i in 1 to 6 loop
      t := (id => i, data => std_logic_vector(to_unsigned(i * 4097, 16)), last => i = 6);
      q.push(t);
      report "pushed " & image(t) & " fifo " & q.dump;
      if q.full then
        wait until rising_edge(clk) and not q.full;
      end if;
    end loop;
    wait;
  end process;
  driver : process (clk)
    variable t : tx_t;
  begin
    if rising_edge(clk) then
      valid <= '0';
      if not q.empty then
        t := q.pop;
        valid <= '1';
        bus_data <= t.data;
        bus_last <= t.last;
      end if;
    end if;
  end process;
  monitor : process (clk)
  begin
    if rising_edge(clk) and valid = '1' then
      report "seen " & to_hstring(bus_data) & " last " & boolean'image(bus_last);
      seen <= seen + 1;
      if bus_last then stop <= true; end if;
    end if;
  end process;
  process
  begin
    qi.push(1); qi.push(2); qi.push(3);
    report "int " & qi.dump & " full " & boolean'image(qi.full);
    qi.push(4);
    report "pop " & integer'image(qi.pop) & " peek " & integer'image(qi.peek) & " size " & integer'image(qi.size);
    qi.push(5);
    report "int " & qi.dump;
    wait until stop;
    report "done, seen " & integer'image(seen) & " at " & time'image(now);
    wait;
  end process;
end architecture;

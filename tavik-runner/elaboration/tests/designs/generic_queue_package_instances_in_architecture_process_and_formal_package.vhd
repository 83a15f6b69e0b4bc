library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package queue_gen is
  generic (type elem_t; SIZE : positive; DFLT : elem_t);
  type queue_t is protected
    procedure push(v : elem_t);
    impure function pop return elem_t;
    impure function count return natural;
  end protected;
end package;
package body queue_gen is
  type queue_t is protected body
    type arr_t is array (0 to SIZE - 1) of elem_t;
    variable data : arr_t := (others => DFLT);
    variable h, n : natural := 0;
    procedure push(v : elem_t) is
    begin
      assert n < SIZE report "queue overflow" severity failure;
      data((h + n) mod SIZE) := v;
      n := n + 1;
    end procedure;
    impure function pop return elem_t is
      variable r : elem_t;
    begin
      if n = 0 then return DFLT; end if;
      r := data(h);
      h := (h + 1) mod SIZE;
      n := n - 1;
      return r;
    end function;
    impure function count return natural is
    begin
      return n;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package scoreboard_gen is
  generic (WIDTH : positive; package q is new work.queue_gen generic map (elem_t => integer, SIZE => 16, DFLT => -1));
  use q.all;
  procedure note(variable sb : inout queue_t; v : integer);
end package;
package body scoreboard_gen is
  procedure note(variable sb : inout queue_t; v : integer) is
  begin
    sb.push(v mod 2 ** WIDTH);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity shifter is
  generic (DEPTH : positive := 3);
  port (clk : in std_logic; d : in integer; q : out integer);
end entity;
architecture rtl of shifter is
  type t_arr is array (1 to DEPTH) of integer;
  signal sr : t_arr := (others => 0);
begin
  process (clk) begin
    if rising_edge(clk) then sr <= d & sr(1 to DEPTH - 1); end if;
  end process;
  q <= sr(DEPTH);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  package int_q is new work.queue_gen generic map (elem_t => integer, SIZE => 16, DFLT => -1);
  package sb_pkg is new work.scoreboard_gen generic map (WIDTH => 10, q => int_q);
  use int_q.all;
  shared variable expected : queue_t;
  signal clk : std_logic := '0';
  signal d, q : integer := 0;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  u : entity work.shifter generic map (DEPTH => 4) port map (clk, d, q);
  process
    package str_q is new work.queue_gen generic map (elem_t => string(1 to 4), SIZE => 4, DFLT => "none");
    variable names : str_q.queue_t;
    variable ok, bad : natural := 0;
    variable e : integer;
  begin
    names.push("abcd");
    names.push("wxyz");
    for i in 1 to 500 loop
      d <= (i * 37) mod 1024;
      sb_pkg.note(expected, i * 37);
      wait until rising_edge(clk);
      wait for 1 ns;
      if i > 3 then
        e := expected.pop;
        if e = q then ok := ok + 1; else bad := bad + 1; end if;
      end if;
    end loop;
    report "ok " & integer'image(ok) & " bad " & integer'image(bad) & " left " & integer'image(expected.count)
      & " names " & names.pop & " " & names.pop & " " & names.pop;
    stop <= true;
    wait;
  end process;
end architecture;

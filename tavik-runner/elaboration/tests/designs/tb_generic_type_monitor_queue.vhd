-- A generic verification component: a monitor entity with a generic type, a generic image
-- function and a generic equality, instantiated for a record and for an integer stream, each with
-- a protected queue of its own declared in the architecture.
library ieee;
use ieee.std_logic_1164.all;

entity typed_monitor is
  generic (
    type item_t;
    function image(x : item_t) return string;
    function "="(a, b : item_t) return boolean is <>;
    NAME  : string;
    DEPTH : positive := 4);
  port (clk : in std_logic; valid : in std_logic; item : in item_t; repeats : out natural);
end entity typed_monitor;

architecture bfm of typed_monitor is
  type item_array is array (0 to DEPTH - 1) of item_t;
  type history_t is protected
    procedure add(x : item_t);
    impure function contains(x : item_t) return boolean;
  end protected history_t;
  type history_t is protected body
    variable items : item_array;
    variable used  : natural := 0;
    variable next_slot : natural := 0;
    procedure add(x : item_t) is
    begin
      items(next_slot) := x;
      next_slot := (next_slot + 1) mod DEPTH;
      if used < DEPTH then used := used + 1; end if;
    end procedure;
    impure function contains(x : item_t) return boolean is
    begin
      for i in 0 to used - 1 loop
        if items(i) = x then return true; end if;
      end loop;
      return false;
    end function;
  end protected body history_t;
  shared variable history : history_t;
begin
  process (clk)
    variable count : natural := 0;
  begin
    if rising_edge(clk) and valid = '1' then
      if history.contains(item) then
        count := count + 1;
        report NAME & ": repeated " & image(item);
      else
        report NAME & ": new " & image(item);
      end if;
      history.add(item);
      repeats <= count;
    end if;
  end process;
end architecture bfm;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  type point_t is record
    x, y : integer;
  end record;
  function point_image(p : point_t) return string is
  begin
    return "(" & integer'image(p.x) & "," & integer'image(p.y) & ")";
  end function;
  function same_x(a, b : point_t) return boolean is
  begin
    return a.x = b.x;
  end function;

  signal clk     : std_logic := '0';
  signal valid   : std_logic := '0';
  signal point   : point_t := (0, 0);
  signal number  : integer := 0;
  signal rep_p, rep_n : natural;
  signal stop    : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;

  points : entity work.typed_monitor
    generic map (item_t => point_t, image => point_image, "=" => same_x, NAME => "points", DEPTH => 3)
    port map (clk => clk, valid => valid, item => point, repeats => rep_p);

  numbers : entity work.typed_monitor
    generic map (item_t => integer, image => integer'image, NAME => "numbers")
    port map (clk, valid, number, rep_n);

  stimulus : process
    type int_list is array (natural range <>) of integer;
    constant xs : int_list := (1, 2, 1, 3, 4, 5, 1, 4);
    constant ys : int_list := (7, 8, 9, 7, 8, 9, 7, 8);
  begin
    for i in xs'range loop
      wait until falling_edge(clk);
      valid <= '1';
      point <= (xs(i), ys(i));
      number <= ys(i);
    end loop;
    wait until falling_edge(clk);
    valid <= '0';
    wait until falling_edge(clk);
    report "repeats: points " & integer'image(rep_p) & ", numbers " & integer'image(rep_n);
    stop <= true;
    wait;
  end process;
end architecture sim;

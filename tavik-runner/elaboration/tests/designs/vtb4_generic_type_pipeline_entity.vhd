-- A delay-line entity generic in its element type, with the element's image and default value as
-- generics (the image found through "is <>" where the entity is instantiated), instantiated for
-- std_logic_vector, for a record and for an enumeration; ports of the generic type carry the items
-- and a generic monitor entity prints them with the image generic.
library ieee;
use ieee.std_logic_1164.all;

entity delay_line is
  generic (type item_t; depth : positive; empty : item_t;
           function to_string(x : item_t) return string is <>);
  port (clk : in std_logic; d : in item_t; q : out item_t);
end entity;

architecture rtl of delay_line is
  type stages_t is array (1 to depth) of item_t;
  signal stages : stages_t := (others => empty);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      stages <= d & stages(1 to depth - 1);
    end if;
  end process;
  q <= stages(depth);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity monitor is
  generic (type item_t; name : string; function image(x : item_t) return string);
  port (clk : in std_logic; x : in item_t);
end entity;

architecture rtl of monitor is
begin
  process (clk)
  begin
    if falling_edge(clk) then
      report name & " = " & image(x);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

package items is
  type color_t is (red, green, blue);
  type pair_t is record
    a : integer;
    c : color_t;
  end record;
  function to_string(p : pair_t) return string;
end package;

package body items is
  function to_string(p : pair_t) return string is
  begin
    return "(" & integer'image(p.a) & ", " & color_t'image(p.c) & ")";
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.items.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal v_in, v_out : std_logic_vector(3 downto 0) := "0000";
  signal p_in, p_out : pair_t := (0, red);
  signal c_in, c_out : color_t := red;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  vec_line : entity work.delay_line
    generic map (item_t => std_logic_vector(3 downto 0), depth => 2, empty => "UUUU")
    port map (clk, v_in, v_out);
  pair_line : entity work.delay_line
    generic map (item_t => pair_t, depth => 3, empty => (-1, blue))
    port map (clk, p_in, p_out);
  color_line : entity work.delay_line
    generic map (item_t => color_t, depth => 1, empty => green, to_string => color_t'image)
    port map (clk, c_in, c_out);

  vec_mon : entity work.monitor
    generic map (item_t => std_logic_vector(3 downto 0), name => "vec", image => to_hstring)
    port map (clk, v_out);
  pair_mon : entity work.monitor
    generic map (item_t => pair_t, name => "pair", image => to_string)
    port map (clk, p_out);

  main : process
  begin
    for i in 1 to 4 loop
      v_in <= "1010" when i mod 2 = 0 else "01" & std_logic_vector'("X1");
      p_in <= (i * 11, color_t'val(i mod 3));
      c_in <= color_t'val((i + 1) mod 3);
      wait until rising_edge(clk);
      wait for 1 ns;
      report "cycle " & integer'image(i) & ": color out " & color_t'image(c_out);
    end loop;
    running <= false;
    wait;
  end process;
end architecture;

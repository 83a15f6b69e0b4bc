-- Case generate statements on one-dimensional arrays: a string generic, a bit vector computed from a
-- generate parameter, and a std_logic_vector generic of an instance.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity coder is
  generic (MODE : std_logic_vector(1 downto 0));
  port (a : in natural; y : out natural);
end entity;

architecture rtl of coder is
begin
  sel : case MODE generate
    when "00" => y <= a;
    when "01" => y <= a + 1;
    when "1-" => y <= 999;           -- never matches: '-' is an ordinary element here
    when others => y <= a * 2;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
  generic (STYLE : string := "roundrob");
end entity;

architecture sim of tb is
  type nat_array is array (0 to 3) of natural;
  signal ys : nat_array;
  signal pick : string(1 to 3);
begin
  style_sel : case STYLE generate
    when "priority" =>
      pick <= "pri";
    when "roundrob" =>
      pick <= "rrb";
    when others =>
      pick <= "???";
  end generate;

  cells : for i in 0 to 3 generate
    constant CODE : bit_vector(1 downto 0) := to_bitvector(std_logic_vector(to_unsigned(i, 2)));
  begin
    kind : case CODE generate
      when "00" | "11" =>
        u : entity work.coder generic map (MODE => to_stdlogicvector(CODE))
          port map (a => 10 + i, y => ys(i));
      when others =>
        u : entity work.coder generic map (MODE => "01") port map (a => 20 + i, y => ys(i));
    end generate;
  end generate;

  check : process
  begin
    wait for 1 ns;
    report "pick " & pick;
    for i in ys'range loop
      report "ys(" & integer'image(i) & ") = " & integer'image(ys(i));
    end loop;
    wait;
  end process;
end architecture;

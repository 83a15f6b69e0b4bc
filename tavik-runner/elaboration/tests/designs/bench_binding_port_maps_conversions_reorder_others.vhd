-- Components whose ports differ from the entities they are bound to: the configuration's port maps
-- reorder and rename the ports, convert between std_logic_vector and integer on both directions,
-- leave an extra entity input at its default, and bind the remaining instances with `others`.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package conv_pkg is
  function to_int (v : std_logic_vector) return integer;
  function to_slv8 (n : integer) return std_logic_vector;
end package conv_pkg;

package body conv_pkg is
  function to_int (v : std_logic_vector) return integer is
  begin
    return to_integer(unsigned(v));
  end function;

  function to_slv8 (n : integer) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(n mod 256, 8));
  end function;
end package body conv_pkg;

entity int_acc is
  generic (GAIN : integer := 1);
  port (clk : in bit; x : in integer; bias : in integer := 100; total : out integer := 0);
end entity int_acc;

architecture rtl of int_acc is
begin
  process (clk)
    variable s : integer := 0;
  begin
    if clk'event and clk = '1' then
      s := s + x * GAIN;
      total <= s + bias;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity slv_pass is
  port (din : in std_logic_vector(7 downto 0); clk : in bit; dout : out std_logic_vector(7 downto 0));
end entity slv_pass;

architecture rtl of slv_pass is
begin
  process (clk)
  begin
    if clk = '1' then
      dout <= din(3 downto 0) & din(7 downto 4);
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.conv_pkg.all;

entity top is
end entity top;

architecture sim of top is
  component acc8 is
    port (ck : in bit; a : in std_logic_vector(7 downto 0); y : out std_logic_vector(7 downto 0));
  end component;
  signal clk : bit := '0';
  signal a : std_logic_vector(7 downto 0) := x"03";
  type bytes_t is array (0 to 3) of std_logic_vector(7 downto 0);
  signal y : bytes_t;
begin
  u0 : acc8 port map (clk, a, y(0));
  u1 : acc8 port map (ck => clk, a => a, y => y(1));
  u2 : acc8 port map (clk, a, y(2));
  u3 : acc8 port map (clk, y(2), y(3));

  process
  begin
    for t in 1 to 3 loop
      clk <= '1';
      wait for 1 ns;
      report "t" & integer'image(t) & " " & to_hstring(y(0)) & " " & to_hstring(y(1)) & " "
        & to_hstring(y(2)) & " " & to_hstring(y(3));
      clk <= '0';
      a <= std_logic_vector(unsigned(a) + 16);
      wait for 1 ns;
    end loop;
    wait;
  end process;
end architecture sim;

configuration tb of top is
  for sim
    for u0 : acc8
      use entity work.int_acc(rtl)
        generic map (GAIN => 2)
        port map (clk => ck, x => to_int(a), to_slv8(total) => y);
    end for;
    for u1 : acc8
      use entity work.int_acc(rtl)
        port map (to_slv8(total) => y, x => to_int(a), clk => ck, bias => open);
    end for;
    for others : acc8
      use entity work.slv_pass(rtl) port map (din => a, dout => y, clk => ck);
    end for;
  end for;
end configuration tb;

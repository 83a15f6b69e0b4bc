library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;
use ieee.std_logic_arith.all;

entity bcd_digit_adder is
  port (a, b : in std_logic_vector(3 downto 0); ci : in std_logic;
        s : out std_logic_vector(3 downto 0); co : out std_logic);
end entity;

architecture rtl of bcd_digit_adder is
begin
  process (a, b, ci)
    variable t : std_logic_vector(4 downto 0);
  begin
    t := ('0' & a) + b + ci;
    if t > 9 then
      t := t + 6;
      co <= '1';
    else
      co <= '0';
    end if;
    s <= t(3 downto 0);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;
use ieee.std_logic_arith.all;

entity tb is
end entity;

architecture sim of tb is
  component bcd_digit_adder
    port (a, b : in std_logic_vector(3 downto 0); ci : in std_logic;
          s : out std_logic_vector(3 downto 0); co : out std_logic);
  end component;
  signal a, b, s : std_logic_vector(7 downto 0);
  signal c : std_logic_vector(2 downto 0);

  function to_bcd(n : integer) return std_logic_vector is
  begin
    return conv_std_logic_vector(n / 10, 4) & conv_std_logic_vector(n mod 10, 4);
  end function;
begin
  c(0) <= '0';
  g : for i in 0 to 1 generate
    u : bcd_digit_adder port map (a(4 * i + 3 downto 4 * i), b(4 * i + 3 downto 4 * i), c(i), s(4 * i + 3 downto 4 * i), c(i + 1));
  end generate;

  process
    type pairs_t is array (natural range <>) of integer;
    constant xs : pairs_t := (0, 9, 45, 99, 50, 19);
    constant ys : pairs_t := (0, 1, 55, 99, 49, 23);
    variable got : integer;
  begin
    for i in xs'range loop
      a <= to_bcd(xs(i));
      b <= to_bcd(ys(i));
      wait for 1 ns;
      got := conv_integer(c(2)) * 100 + conv_integer(s(7 downto 4)) * 10 + conv_integer(s(3 downto 0));
      report integer'image(xs(i)) & " + " & integer'image(ys(i)) & " = " & integer'image(got)
        & " bcd " & to_hstring(s) & " carry " & std_logic'image(c(2));
      assert got = xs(i) + ys(i) report "wrong sum" severity error;
    end loop;
    wait;
  end process;
end architecture;

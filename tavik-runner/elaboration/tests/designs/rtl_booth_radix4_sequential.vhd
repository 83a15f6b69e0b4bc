-- Sequential radix-4 Booth multiplier: recodes three multiplier bits per
-- step with a case on a std_logic_vector, adds the selected multiple of
-- the multiplicand and shifts the accumulator arithmetically.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity booth4 is
  generic (W : positive := 12);   -- even width
  port (
    clk, start : in std_logic;
    a, b : in signed(W - 1 downto 0);
    busy : out std_logic;
    p : out signed(2 * W - 1 downto 0)
  );
end entity;

architecture rtl of booth4 is
  signal acc : signed(2 * W + 2 downto 0);   -- high part, multiplier, extra bit
  signal mcand : signed(W + 1 downto 0);
  signal steps : natural range 0 to W / 2 := 0;
begin
  busy <= '1' when steps /= 0 else '0';
  p <= acc(2 * W downto 1);

  process (clk)
    variable hi : signed(W + 1 downto 0);
    variable bits : std_logic_vector(2 downto 0);
    variable a_ext : signed(2 * W + 2 downto 0);
  begin
    if rising_edge(clk) then
      if start = '1' then
        mcand <= resize(a, W + 2);
        acc <= (2 * W + 2 downto W + 1 => '0') & b & '0';
        steps <= W / 2;
      elsif steps /= 0 then
        bits := std_logic_vector(acc(2 downto 0));
        hi := acc(2 * W + 2 downto W + 1);
        case bits is
          when "001" | "010" => hi := hi + mcand;
          when "011" => hi := hi + shift_left(mcand, 1);
          when "100" => hi := hi - shift_left(mcand, 1);
          when "101" | "110" => hi := hi - mcand;
          when others => null;
        end case;
        a_ext := hi & acc(W downto 0);
        acc <= shift_right(a_ext, 2);
        steps <= steps - 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  constant W : positive := 12;
  signal clk, start, busy : std_logic := '0';
  signal a, b : signed(W - 1 downto 0);
  signal p : signed(2 * W - 1 downto 0);
  signal running : boolean := true;
  type pairs is array (natural range <>) of integer;
  constant XS : pairs := (3, -5, 2047, -2048, -2048, 1000, -1, 0);
  constant YS : pairs := (7, 9, 2047, -2048, 2047, -777, -1, 123);
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.booth4 generic map (W) port map (clk, start, a, b, busy, p);

  process
    variable errors : natural := 0;
  begin
    for i in XS'range loop
      a <= to_signed(XS(i), W);
      b <= to_signed(YS(i), W);
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until rising_edge(clk) and busy = '0';
      wait for 1 ns;
      if to_integer(p) /= XS(i) * YS(i) then
        errors := errors + 1;
        report integer'image(XS(i)) & " * " & integer'image(YS(i)) & " gave " & integer'image(to_integer(p))
          severity error;
      end if;
    end loop;
    report "booth products checked, errors " & integer'image(errors) & ", last " & to_hstring(p);
    running <= false;
    wait;
  end process;
end architecture;

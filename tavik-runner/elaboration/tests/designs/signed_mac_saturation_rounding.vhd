library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity mac_sat is
  generic (W : positive := 8; ACC_W : positive := 12);
  port (
    clk, rst, en : in std_logic;
    a, b : in signed(W - 1 downto 0);
    acc : out signed(ACC_W - 1 downto 0);
    saturated : out std_logic);
end entity mac_sat;

architecture rtl of mac_sat is
  constant MAX : signed(ACC_W - 1 downto 0) := '0' & (ACC_W - 2 downto 0 => '1');
  constant MIN : signed(ACC_W - 1 downto 0) := '1' & (ACC_W - 2 downto 0 => '0');
  signal r : signed(ACC_W - 1 downto 0) := (others => '0');
begin
  acc <= r;
  process (clk)
    variable product : signed(2 * W - 1 downto 0);
    variable wide : signed(2 * W + 1 downto 0);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        r <= (others => '0');
        saturated <= '0';
      elsif en = '1' then
        product := a * b;
        -- Keep the upper bits of the product, rounded half up.
        product := shift_right(product + 2 ** (W - 3), W - 2);
        wide := resize(r, wide'length) + resize(product, wide'length);
        if wide > resize(MAX, wide'length) then
          r <= MAX;
          saturated <= '1';
        elsif wide < resize(MIN, wide'length) then
          r <= MIN;
          saturated <= '1';
        else
          r <= resize(wide, ACC_W);
          saturated <= '0';
        end if;
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk, rst, en : std_logic := '0';
  signal a, b : signed(7 downto 0) := (others => '0');
  signal acc : signed(9 downto 0);
  signal sat : std_logic;
  type int_pairs is array (natural range <>) of integer_vector(0 to 1);
  constant stimuli : int_pairs := ((100, 100), (127, 127), (-128, 127), (-128, -128), (50, -3),
                                  (127, 127), (127, 127), (127, 127), (127, 127), (-128, 127),
                                  (-128, 127), (-128, 127), (-128, 127), (-128, 127), (-128, 127),
                                  (-128, 127), (-128, 127), (-128, 127), (-128, 127), (1, 1));
begin
  dut : entity work.mac_sat generic map (ACC_W => 10) port map (clk, rst, en, a, b, acc, sat);

  process
  begin
    rst <= '1';
    clk <= '1';
    wait for 5 ns;
    clk <= '0';
    rst <= '0';
    en <= '1';
    for i in stimuli'range loop
      a <= to_signed(stimuli(i)(0), 8);
      b <= to_signed(stimuli(i)(1), 8);
      wait for 5 ns;
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      report integer'image(stimuli(i)(0)) & " * " & integer'image(stimuli(i)(1)) & " -> acc "
        & integer'image(to_integer(acc)) & " (" & to_hstring(acc) & ")" & " sat=" & std_logic'image(sat);
    end loop;
    report "abs " & to_string(abs to_signed(-5, 4)) & " neg " & to_string(-to_signed(3, 4))
      & " rem " & integer'image(to_integer(to_signed(-7, 5) rem 2)) & " mod " & integer'image(to_integer(to_signed(-7, 5) mod 2))
      & " div " & integer'image(to_integer(to_signed(-7, 5) / 2));
    report "resize down " & to_string(resize(to_signed(-100, 8), 4)) & " unsigned resize " & to_string(resize(to_unsigned(200, 8), 4))
      & " shift_left " & to_string(shift_left(to_signed(-3, 6), 2)) & " rotate " & to_string(rotate_right(to_unsigned(1, 5), 1));
    wait;
  end process;
end architecture sim;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Moving average over 2**LOG2_LEN samples: a circular buffer indexed modulo its length and a running
-- sum that adds the new sample and subtracts the oldest one.
entity moving_average is
  generic (W : positive := 10; LOG2_LEN : natural := 3);
  port (clk, rst, valid_in : in std_logic; x : in signed(W - 1 downto 0);
        valid_out : out std_logic; y : out signed(W - 1 downto 0));
end entity;

architecture rtl of moving_average is
  constant LEN : positive := 2 ** LOG2_LEN;
  type buffer_t is array (0 to LEN - 1) of signed(W - 1 downto 0);
  signal buf : buffer_t := (others => (others => '0'));
  signal head : natural range 0 to LEN - 1 := 0;
  signal sum : signed(W + LOG2_LEN - 1 downto 0) := (others => '0');
  signal filled : natural range 0 to LEN := 0;
begin
  process (clk)
    variable s : signed(sum'range);
  begin
    if rising_edge(clk) then
      valid_out <= '0';
      if rst = '1' then
        buf <= (others => (others => '0'));
        head <= 0;
        sum <= (others => '0');
        filled <= 0;
      elsif valid_in = '1' then
        s := sum + resize(x, sum'length) - resize(buf(head), sum'length);
        sum <= s;
        buf(head) <= x;
        head <= (head + 1) mod LEN;
        if filled < LEN then
          filled <= filled + 1;
        end if;
        y <= resize(shift_right(s, LOG2_LEN), W);
        valid_out <= '1';
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal valid_in, valid_out : std_logic := '0';
  signal x, y : signed(9 downto 0) := (others => '0');
  signal y4, y1 : signed(9 downto 0);
  signal v4, v1 : std_logic;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  avg8 : entity work.moving_average generic map (W => 10, LOG2_LEN => 3) port map (clk, rst, valid_in, x, valid_out, y);
  avg4 : entity work.moving_average generic map (W => 10, LOG2_LEN => 2) port map (clk, rst, valid_in, x, v4, y4);
  avg1 : entity work.moving_average generic map (W => 10, LOG2_LEN => 0) port map (clk, rst, valid_in, x, v1, y1);

  process
    type int_array is array (natural range <>) of integer;
    variable hist : int_array(0 to 63) := (others => 0);
    variable expect, total : integer;
    variable errors : natural := 0;
    variable sample : integer;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for n in 0 to 47 loop
      -- a step, then a sampled sine, then a negative step
      if n < 12 then
        sample := 400;
      elsif n < 36 then
        sample := integer(round(300.0 * sin(MATH_2_PI * real(n) / 12.0)));
      else
        sample := -512;
      end if;
      hist(n) := sample;
      x <= to_signed(sample, 10);
      valid_in <= '1';
      wait until rising_edge(clk);
      valid_in <= '0';
      wait for 1 ns;
      total := 0;
      for k in 0 to 7 loop
        if n - k >= 0 then
          total := total + hist(n - k);
        end if;
      end loop;
      -- floor division, as the arithmetic shift does
      expect := total / 8;
      if total < 0 and total mod 8 /= 0 then
        expect := expect - 1;
      end if;
      if to_integer(y) /= expect then
        errors := errors + 1;
      end if;
      assert y1 = x report "a window of one is the input" severity error;
      if n mod 6 = 5 then
        report "n=" & integer'image(n) & " x=" & integer'image(sample) & " avg8=" & integer'image(to_integer(y))
          & " avg4=" & integer'image(to_integer(y4));
      end if;
      wait until rising_edge(clk);
    end loop;
    report "moving average checked, " & integer'image(errors) & " errors";
    running <= false;
    wait;
  end process;
end architecture;

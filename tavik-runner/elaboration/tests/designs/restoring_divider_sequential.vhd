library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Restoring divider, one quotient bit per clock, with signed operands through magnitudes.
entity divider is
  generic (W : positive := 8);
  port (clk, rst, start : in std_logic; dividend, divisor : in signed(W - 1 downto 0);
        quotient, remainder : out signed(W - 1 downto 0); done, div_by_zero : out std_logic);
end entity;

architecture rtl of divider is
  signal q, d : unsigned(W - 1 downto 0);
  signal r : unsigned(W downto 0);
  signal step : natural range 0 to W := 0;
  signal neg_q, neg_r, busy : boolean := false;
begin
  process (clk)
    variable trial : unsigned(W downto 0);
    variable rr : unsigned(W downto 0);
    variable qq : unsigned(W - 1 downto 0);
  begin
    if rising_edge(clk) then
      done <= '0';
      if rst = '1' then
        busy <= false;
        div_by_zero <= '0';
      elsif start = '1' and not busy then
        div_by_zero <= '0';
        if divisor = 0 then
          div_by_zero <= '1';
          done <= '1';
          quotient <= (others => '1');
          remainder <= dividend;
        else
          q <= unsigned(abs dividend);
          d <= unsigned(abs divisor);
          r <= (others => '0');
          neg_q <= (dividend < 0) xor (divisor < 0);
          neg_r <= dividend < 0;
          step <= W;
          busy <= true;
        end if;
      elsif busy then
        rr := r(W - 1 downto 0) & q(W - 1);
        trial := rr - ('0' & d);
        if trial(W) = '0' then
          rr := trial;
          qq := q(W - 2 downto 0) & '1';
        else
          qq := q(W - 2 downto 0) & '0';
        end if;
        r <= rr;
        q <= qq;
        step <= step - 1;
        if step = 1 then
          busy <= false;
          quotient  <= -signed(qq) when neg_q else signed(qq);
          remainder <= -signed(rr(W - 1 downto 0)) when neg_r else signed(rr(W - 1 downto 0));
          done <= '1';
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal start, done, dz : std_logic := '0';
  signal a, b, q, r : signed(7 downto 0) := (others => '0');
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.divider generic map (8) port map (clk, rst, start, a, b, q, r, done, dz);

  process
    type pair is array (0 to 1) of integer;
    type pair_list is array (natural range <>) of pair;
    constant CASES : pair_list := ((100, 7), (-100, 7), (100, -7), (-100, -7), (127, 1), (-128, 3),
                                   (5, 9), (0, 5), (42, 0));
    variable errors : natural := 0;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for i in CASES'range loop
      a <= to_signed(CASES(i)(0), 8);
      b <= to_signed(CASES(i)(1), 8);
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until rising_edge(clk) and done = '1';
      wait for 1 ns;
      if dz = '1' then
        report integer'image(CASES(i)(0)) & " / " & integer'image(CASES(i)(1)) & ": division by zero";
      else
        report integer'image(CASES(i)(0)) & " / " & integer'image(CASES(i)(1)) & " = "
          & integer'image(to_integer(q)) & " remainder " & integer'image(to_integer(r));
        if to_integer(q) /= CASES(i)(0) / CASES(i)(1) or to_integer(r) /= CASES(i)(0) rem CASES(i)(1) then
          errors := errors + 1;
        end if;
      end if;
      wait until rising_edge(clk);
    end loop;
    report integer'image(errors) & " errors";
    running <= false;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity restoring_div is
  generic (W : positive := 8);
  port (clk, start : in std_logic;
        dividend, divisor : in signed(W - 1 downto 0);
        quot, remd : out signed(W - 1 downto 0);
        busy, done : out std_logic);
end entity;

architecture rtl of restoring_div is
  type st_t is (IDLE, RUN, FIX);
  signal st : st_t := IDLE;
  signal q : unsigned(W - 1 downto 0);
  signal r : unsigned(W downto 0);
  signal d : unsigned(W - 1 downto 0);
  signal cnt : integer range 0 to W;
  signal neg_q, neg_r : std_logic;
begin
  busy <= '1' when st /= IDLE else '0';
  process (clk)
    variable tr : unsigned(W downto 0);
  begin
    if rising_edge(clk) then
      done <= '0';
      case st is
        when IDLE =>
          if start = '1' then
            q <= unsigned(abs dividend);
            d <= unsigned(abs divisor);
            r <= (others => '0');
            neg_q <= dividend(W - 1) xor divisor(W - 1);
            neg_r <= dividend(W - 1);
            cnt <= W;
            st <= RUN;
          end if;
        when RUN =>
          tr := r(W - 1 downto 0) & q(W - 1);
          if tr >= ('0' & d) then
            r <= tr - d;
            q <= q(W - 2 downto 0) & '1';
          else
            r <= tr;
            q <= q(W - 2 downto 0) & '0';
          end if;
          cnt <= cnt - 1;
          if cnt = 1 then
            st <= FIX;
          end if;
        when FIX =>
          if neg_q = '1' then quot <= -signed(q); else quot <= signed(q); end if;
          if neg_r = '1' then remd <= -signed(r(W - 1 downto 0)); else remd <= signed(r(W - 1 downto 0)); end if;
          done <= '1';
          st <= IDLE;
      end case;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  constant W : positive := 6;
  signal clk, start, busy, done : std_logic := '0';
  signal a, b, q, r : signed(W - 1 downto 0);
  signal running : boolean := true;
begin
  clk <= not clk after 1 ns when running;
  dut : entity work.restoring_div generic map (W => W)
    port map (clk => clk, start => start, dividend => a, divisor => b, quot => q, remd => r, busy => busy, done => done);

  stim : process
    variable n, fails : natural := 0;
    variable l : line;
    variable ai, bi : integer;
  begin
    for x in -2 ** (W - 1) + 1 to 2 ** (W - 1) - 1 loop
      for y in -2 ** (W - 1) + 1 to 2 ** (W - 1) - 1 loop
        next when y = 0;
        a <= to_signed(x, W);
        b <= to_signed(y, W);
        start <= '1';
        wait until rising_edge(clk);
        start <= '0';
        wait until rising_edge(clk) and done = '1';
        wait for 0 ns;
        if to_integer(q) /= x / y or to_integer(r) /= x rem y then
          fails := fails + 1;
          report "div " & integer'image(x) & "/" & integer'image(y) & " gave " & integer'image(to_integer(q))
                 & " r " & integer'image(to_integer(r)) severity error;
        end if;
        -- numeric_std operators must agree with integer ones
        assert to_integer(to_signed(x, W) / to_signed(y, W)) = x / y severity error;
        assert to_integer(to_signed(x, W) rem to_signed(y, W)) = x rem y severity error;
        assert to_integer(to_signed(x, W) mod to_signed(y, W)) = x mod y
          report "mod " & integer'image(x) & " " & integer'image(y) severity error;
        assert to_integer(to_signed(x, W) mod y) = x mod y severity error;
        assert to_integer(x rem to_signed(y, W)) = x rem y severity error;
        n := n + 1;
      end loop;
    end loop;
    write(l, string'("checked ") & integer'image(n) & " pairs, " & integer'image(fails) & " failures");
    writeline(output, l);
    for i in -7 to 7 loop
      next when i = 0;
      write(l, integer'image(-17) & " / " & integer'image(i) & " = " & integer'image(-17 / i));
      write(l, string'(" rem ") & integer'image(-17 rem i) & " mod " & integer'image(-17 mod i));
      write(l, string'("  17 mod ") & integer'image(17 mod i));
      writeline(output, l);
    end loop;
    write(l, to_hstring(to_signed(-17, 12) / to_signed(5, 12)) & " " & to_string(to_signed(-17, 8) mod to_signed(-5, 8)));
    writeline(output, l);
    running <= false;
    std.env.finish(0);
  end process;
end architecture;

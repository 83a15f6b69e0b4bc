-- CIC decimator with signed bit growth and a moving-average filter on a circular buffer, fed with a
-- triangle wave; both compared with a direct model in the bench
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity cic_decim is
  generic (IW : positive := 8; STAGES : positive := 2; R : positive := 4);
  port (clk, rst : in std_logic; din : in signed(IW - 1 downto 0);
        dout : out signed(IW + STAGES * 2 - 1 downto 0); dvalid : out std_logic);
end entity;

architecture rtl of cic_decim is
  -- growth of STAGES * log2(R) bits, R a power of two up to 4 here
  constant OW : positive := IW + STAGES * 2;
  type acc_array is array (1 to STAGES) of signed(OW - 1 downto 0);
  signal integ, comb_d : acc_array := (others => (others => '0'));
  signal phase : natural range 0 to R - 1 := 0;
begin
  process (clk)
    variable v : signed(OW - 1 downto 0);
    variable prev : signed(OW - 1 downto 0);
  begin
    if rising_edge(clk) then
      dvalid <= '0';
      if rst = '1' then
        integ <= (others => (others => '0'));
        comb_d <= (others => (others => '0'));
        phase <= 0;
      else
        v := resize(din, OW);
        for s in 1 to STAGES loop
          v := integ(s) + v;
          integ(s) <= v;
        end loop;
        if phase = R - 1 then
          phase <= 0;
          for s in 1 to STAGES loop
            prev := comb_d(s);
            comb_d(s) <= v;
            v := v - prev;
          end loop;
          dout <= v;
          dvalid <= '1';
        else
          phase <= phase + 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity moving_avg is
  generic (W : positive := 8; LOG_N : natural := 3);
  port (clk, rst : in std_logic; din : in signed(W - 1 downto 0); avg : out signed(W - 1 downto 0));
end entity;

architecture rtl of moving_avg is
  constant N : positive := 2 ** LOG_N;
  type buf_t is array (0 to N - 1) of signed(W - 1 downto 0);
  signal buf : buf_t := (others => (others => '0'));
  signal idx : natural range 0 to N - 1 := 0;
  signal sum : signed(W + LOG_N - 1 downto 0) := (others => '0');
begin
  process (clk)
    variable s : signed(W + LOG_N - 1 downto 0);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        buf <= (others => (others => '0')); sum <= (others => '0'); idx <= 0;
      else
        s := sum + din - buf(idx);
        sum <= s;
        buf(idx) <= din;
        idx <= (idx + 1) mod N;
      end if;
    end if;
  end process;
  avg <= resize(shift_right(sum, LOG_N), W);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal x : signed(7 downto 0) := (others => '0');
  signal y : signed(11 downto 0);
  signal yv : std_logic;
  signal avg : signed(7 downto 0);
  signal running : boolean := true;
  type int_array is array (natural range <>) of integer;
begin
  clk <= not clk after 5 ns when running;
  cic : entity work.cic_decim port map (clk, rst, x, y, yv);
  ma : entity work.moving_avg port map (clk, rst, x, avg);

  process
    variable samples : int_array(0 to 63);
    variable k, outputs, errors : natural := 0;
    variable expect, window : integer;
  begin
    for i in samples'range loop
      -- triangle from -100 to 100 in steps of 25
      samples(i) := 25 * (4 - abs (i mod 16 - 8));
    end loop;
    wait until rising_edge(clk);
    rst <= '0';
    for i in samples'range loop
      x <= to_signed(samples(i), 8);
      wait until rising_edge(clk);
      wait for 1 ns;
      -- moving average of the last eight inputs, the missing ones taken as zero
      window := 0;
      for j in maximum(0, i - 7) to i loop
        window := window + samples(j);
      end loop;
      if to_integer(avg) /= window / 8 and to_integer(avg) /= (window - 7) / 8 then
        errors := errors + 1;
        report "average at " & integer'image(i) & " is " & integer'image(to_integer(avg)) & ", sum "
          & integer'image(window) severity error;
      end if;
      if yv = '1' then
        -- two-stage CIC with R=4: the sum over the last 7 inputs weighted 1 2 3 4 3 2 1
        expect := 0;
        for j in 0 to 6 loop
          if i - j >= 0 then
            expect := expect + (4 - abs (j - 3)) * samples(i - j);
          end if;
        end loop;
        if to_integer(y) /= expect then
          errors := errors + 1;
          report "cic output " & integer'image(outputs) & " = " & integer'image(to_integer(y)) & " expected "
            & integer'image(expect) severity error;
        end if;
        outputs := outputs + 1;
      end if;
    end loop;
    report "cic outputs " & integer'image(outputs) & ", errors " & integer'image(errors) & ", last cic "
      & integer'image(to_integer(y)) & ", last average " & integer'image(to_integer(avg));
    running <= false;
    wait;
  end process;
end architecture;

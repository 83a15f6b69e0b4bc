library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity debouncer is
  generic (CLK_PERIOD : time := 10 ns; STABLE_TIME : time := 200 ns);
  port (clk : in std_logic; btn : in std_logic; clean : out std_logic; rise, fall : out std_logic);
end entity;
architecture rtl of debouncer is
  constant LIMIT : natural := STABLE_TIME / CLK_PERIOD;
  signal sync : std_logic_vector(2 downto 0) := "000";
  signal cnt : natural range 0 to LIMIT := 0;
  signal state : std_logic := '0';
begin
  clean <= state;
  process (clk)
  begin
    if rising_edge(clk) then
      sync <= sync(1 downto 0) & btn;
      rise <= '0'; fall <= '0';
      if sync(2) = state then
        cnt <= 0;
      elsif cnt = LIMIT - 1 then
        cnt <= 0; state <= sync(2);
        if sync(2) = '1' then rise <= '1'; else fall <= '1'; end if;
      else
        cnt <= cnt + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
-- Mealy detector for "1101" (overlapping) and Moore output of the pattern count parity
entity seq_det is
  port (clk, rst, x : in std_logic; hit : out std_logic; parity : out std_logic);
end entity;
architecture rtl of seq_det is
  type state_t is (S0, S1, S11, S110);
  signal st : state_t := S0;
  type pst_t is (EVEN, ODD);
  signal pst : pst_t := EVEN;
begin
  hit <= '1' when st = S110 and x = '1' else '0';
  with pst select parity <= '0' when EVEN, '1' when ODD;
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then st <= S0; pst <= EVEN;
      else
        case st is
          when S0 => if x = '1' then st <= S1; end if;
          when S1 => if x = '1' then st <= S11; else st <= S0; end if;
          when S11 => if x = '0' then st <= S110; end if;
          when S110 =>
            if x = '1' then
              st <= S1;
              pst <= pst_t'val(1 - pst_t'pos(pst));
            else st <= S0; end if;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal btn, clean, rise, fall : std_logic := '0';
  signal x, hit, parity : std_logic := '0';
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  db : entity work.debouncer generic map (CLK_PERIOD => 10 ns, STABLE_TIME => 150 ns) port map (clk, btn, clean, rise, fall);
  sd : entity work.seq_det port map (clk => clk, rst => rst, x => x, hit => hit, parity => parity);

  bouncer : process
    variable s1, s2 : positive := 17;
    variable r : real;
  begin
    for press in 1 to 12 loop
      -- bounce on press
      for b in 1 to 6 loop
        uniform(s1, s2, r);
        btn <= not btn;
        wait for integer(r * 40.0) * 1 ns + 1 ns;
      end loop;
      btn <= '1';
      wait for 400 ns + press * 10 ns;
      for b in 1 to 5 loop
        uniform(s1, s2, r);
        btn <= not btn;
        wait for integer(r * 30.0) * 1 ns + 1 ns;
      end loop;
      btn <= '0';
      wait for 500 ns;
      -- a glitch that must be filtered
      btn <= '1', '0' after 60 ns;
      wait for 300 ns;
    end loop;
    wait;
  end process;

  counter : process
    variable rises, falls, changes : natural := 0;
    variable last : std_logic := '0';
  begin
    wait until rising_edge(clk);
    if rise = '1' then rises := rises + 1; end if;
    if fall = '1' then falls := falls + 1; end if;
    if clean /= last then changes := changes + 1; last := clean; end if;
    if now >= 25 us then
      report "debouncer: rises " & integer'image(rises) & " falls " & integer'image(falls) & " changes " & integer'image(changes);
      wait;
    end if;
  end process;

  det : process
    variable lfsr : std_logic_vector(6 downto 0) := "1010011";
    variable hits, ref_hits : natural := 0;
    variable hist : std_logic_vector(3 downto 0) := "0000";
  begin
    wait for 12 ns; rst <= '0';
    for i in 0 to 2999 loop
      x <= lfsr(0);
      hist := hist(2 downto 0) & lfsr(0);
      lfsr := (lfsr(0) xor lfsr(1)) & lfsr(6 downto 1);
      wait for 1 ns;
      if hit = '1' then hits := hits + 1; end if;
      if hist = "1101" then ref_hits := ref_hits + 1; end if;
      assert (hit = '1') = (hist = "1101") report "hit mismatch at " & integer'image(i) severity error;
      wait until rising_edge(clk);
    end loop;
    wait for 1 ns;
    report "detector hits " & integer'image(hits) & " reference " & integer'image(ref_hits) & " parity " & std_logic'image(parity);
    wait for 30 us;
    stop <= true;
    wait;
  end process;
end architecture;

-- PRBS generator and checker cores with the polynomial as a generic
-- std_logic_vector of tap positions: a parallel generator producing W bits
-- per clock (the LFSR stepped in a loop), and a self-synchronising checker
-- that seeds itself from the received bits, declares lock after a run of
-- clean words and counts bit errors with a popcount function. The bench
-- injects single-bit errors and a double-bit one, then pauses both sides.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package prbs_pkg is
  constant PRBS7 : std_logic_vector(7 downto 1) := "1100000";     -- x^7 + x^6 + 1
  constant PRBS15 : std_logic_vector(15 downto 1) := "110000000000000";
  function step(state : std_logic_vector; poly : std_logic_vector) return std_logic_vector;
  function popcount(v : std_logic_vector) return natural;
end package;

package body prbs_pkg is
  -- shifts one bit in: the feedback is the xor of the tapped bits
  function step(state : std_logic_vector; poly : std_logic_vector) return std_logic_vector is
    variable s : std_logic_vector(state'length downto 1) := state;
    variable fb : std_logic := '0';
  begin
    for i in s'range loop
      if poly(poly'low + i - 1) = '1' then
        fb := fb xor s(i);
      end if;
    end loop;
    return s(s'high - 1 downto 1) & fb;
  end function;

  function popcount(v : std_logic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then n := n + 1; end if;
    end loop;
    return n;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.prbs_pkg.all;

entity prbs_gen is
  generic (POLY : std_logic_vector; W : positive := 8);
  port (clk, en : in std_logic; inject : in std_logic_vector(W - 1 downto 0); data : out std_logic_vector(W - 1 downto 0));
end entity;

architecture rtl of prbs_gen is
  signal state : std_logic_vector(POLY'length downto 1) := (others => '1');
begin
  process (clk)
    variable s : std_logic_vector(state'range);
    variable d : std_logic_vector(W - 1 downto 0);
  begin
    if rising_edge(clk) and en = '1' then
      s := state;
      for i in W - 1 downto 0 loop
        s := step(s, POLY);
        d(i) := s(1);
      end loop;
      state <= s;
      data <= d xor inject;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.prbs_pkg.all;

entity prbs_check is
  generic (POLY : std_logic_vector; W : positive := 8; LOCK_WORDS : positive := 4);
  port (
    clk, en : in std_logic;
    data : in std_logic_vector(W - 1 downto 0);
    locked : out std_logic;
    errors : out natural);
end entity;

architecture rtl of prbs_check is
  constant N : positive := POLY'length;
  signal state : std_logic_vector(N downto 1) := (others => '0');
  signal clean : natural range 0 to LOCK_WORDS := 0;
  signal lk : std_logic := '0';
  signal errs : natural := 0;
begin
  process (clk)
    variable s : std_logic_vector(N downto 1);
    variable expect : std_logic_vector(W - 1 downto 0);
    variable bad : natural;
  begin
    if rising_edge(clk) and en = '1' then
      s := state;
      for i in W - 1 downto 0 loop
        s := step(s, POLY);
        expect(i) := s(1);
      end loop;
      bad := popcount(expect xor data);
      if lk = '1' then
        errs <= errs + bad;
        state <= s;
        if bad > W / 2 then          -- lost: resynchronise
          lk <= '0';
          clean <= 0;
        end if;
      else
        -- seed from the received bits (the last N bits received become the state)
        if bad = 0 then
          if clean = LOCK_WORDS - 1 then
            lk <= '1';
          else
            clean <= clean + 1;
          end if;
          state <= s;
        else
          clean <= 0;
          for i in W - 1 downto 0 loop
            s := s(N - 1 downto 1) & data(i);
          end loop;
          state <= s;
        end if;
      end if;
    end if;
  end process;
  locked <= lk;
  errors <= errs;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.prbs_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal en : std_logic := '0';
  signal inject7, inject15 : std_logic_vector(7 downto 0) := (others => '0');
  signal d7, d15 : std_logic_vector(7 downto 0);
  signal lock7, lock15 : std_logic;
  signal err7, err15 : natural;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  g7 : entity work.prbs_gen generic map (POLY => PRBS7) port map (clk, en, inject7, d7);
  c7 : entity work.prbs_check generic map (POLY => PRBS7) port map (clk, en, d7, lock7, err7);
  g15 : entity work.prbs_gen generic map (POLY => PRBS15) port map (clk, en, inject15, d15);
  c15 : entity work.prbs_check generic map (POLY => PRBS15, LOCK_WORDS => 8) port map (clk, en, d15, lock15, err15);

  process
    variable t7, t15 : time := 0 ns;
  begin
    wait until falling_edge(clk);
    en <= '1';
    for i in 1 to 40 loop
      wait until falling_edge(clk);
      if lock7 = '1' and t7 = 0 ns then t7 := now; end if;
      if lock15 = '1' and t15 = 0 ns then t15 := now; end if;
    end loop;
    report "PRBS7 locked at " & time'image(t7) & ", PRBS15 at " & time'image(t15);
    assert lock7 = '1' and lock15 = '1' and err7 = 0 and err15 = 0 severity error;
    -- three single-bit errors and one double
    for k in 0 to 3 loop
      inject7 <= (others => '0');
      inject7(k * 2) <= '1';
      if k = 3 then inject7(1) <= '1'; end if;
      inject15 <= x"80" when k mod 2 = 0 else x"00";
      wait until falling_edge(clk);
      inject7 <= x"00";
      inject15 <= x"00";
      for i in 1 to 3 loop
        wait until falling_edge(clk);
      end loop;
    end loop;
    report "errors counted: PRBS7 " & integer'image(err7) & ", PRBS15 " & integer'image(err15)
      & "; still locked " & std_logic'image(lock7) & std_logic'image(lock15);
    -- both sides pause together for two cycles: the lock holds
    en <= '0';
    wait until falling_edge(clk);
    wait until falling_edge(clk);
    en <= '1';
    for i in 1 to 30 loop
      wait until falling_edge(clk);
    end loop;
    report "after a pause: locked " & std_logic'image(lock7) & std_logic'image(lock15);
    done <= true;
    wait;
  end process;
end architecture;

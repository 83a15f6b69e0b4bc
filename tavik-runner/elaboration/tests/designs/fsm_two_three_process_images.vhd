library ieee;
use ieee.std_logic_1164.all;

-- Sequence detector for "1101", Mealy, two processes.
entity detect_mealy is
  port (clk, rst, din : in std_logic; hit : out std_logic);
end entity detect_mealy;

architecture two_process of detect_mealy is
  type state_t is (s_idle, s_1, s_11, s_110);
  signal state, next_state : state_t;
begin
  sync : process (clk, rst)
  begin
    if rst = '1' then
      state <= s_idle;
    elsif rising_edge(clk) then
      if state /= next_state then
        report "mealy: " & state_t'image(state) & " -> " & state_t'image(next_state);
      end if;
      state <= next_state;
    end if;
  end process sync;

  comb : process (state, din)
  begin
    next_state <= state;
    hit <= '0';
    case state is
      when s_idle => if din = '1' then next_state <= s_1; end if;
      when s_1 => if din = '1' then next_state <= s_11; else next_state <= s_idle; end if;
      when s_11 => if din = '0' then next_state <= s_110; end if;
      when s_110 =>
        if din = '1' then
          hit <= '1';
          next_state <= s_1;
        else
          next_state <= s_idle;
        end if;
    end case;
  end process comb;
end architecture two_process;

library ieee;
use ieee.std_logic_1164.all;

-- Same detector, Moore, three processes: state register, next state, outputs.
entity detect_moore is
  port (clk, rst, din : in std_logic; hit : out std_logic);
end entity detect_moore;

architecture three_process of detect_moore is
  type state_t is (idle, got1, got11, got110, found);
  signal state : state_t := idle;
  signal next_state : state_t;
begin
  reg : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= idle;
      else
        state <= next_state;
      end if;
    end if;
  end process reg;

  next_logic : process (all)
  begin
    case state is
      when idle   => next_state <= got1 when din = '1' else idle;
      when got1   => next_state <= got11 when din = '1' else idle;
      when got11  => next_state <= got11 when din = '1' else got110;
      when got110 => next_state <= found when din = '1' else idle;
      when found  => next_state <= got11 when din = '1' else idle;
    end case;
  end process next_logic;

  outputs : process (state)
  begin
    hit <= '1' when state = found else '0';
    report "moore state " & to_string(state) & " pos " & integer'image(state_t'pos(state));
  end process outputs;
end architecture three_process;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk, rst, din : std_logic := '0';
  signal hit_mealy, hit_moore : std_logic;
  constant pattern : std_logic_vector := "0110110111010";
  signal mealy_hits, moore_hits : natural := 0;
begin
  m1 : entity work.detect_mealy port map (clk, rst, din, hit_mealy);
  m2 : entity work.detect_moore port map (clk, rst, din, hit_moore);

  count : process (clk)
  begin
    if rising_edge(clk) then
      if hit_mealy = '1' then
        mealy_hits <= mealy_hits + 1;
      end if;
      if hit_moore = '1' then
        moore_hits <= moore_hits + 1;
      end if;
    end if;
  end process count;

  stim : process
  begin
    rst <= '1';
    clk <= '0';
    wait for 5 ns;
    clk <= '1';
    wait for 5 ns;
    rst <= '0';
    for i in pattern'range loop
      din <= pattern(i);
      clk <= '0';
      wait for 5 ns;
      clk <= '1';
      wait for 5 ns;
    end loop;
    clk <= '0';
    wait for 5 ns;
    clk <= '1';
    wait for 5 ns;
    report "mealy hits " & integer'image(mealy_hits) & ", moore hits " & integer'image(moore_hits);
    assert mealy_hits = 3 report "mealy count wrong" severity error;
    wait;
  end process stim;
end architecture sim;

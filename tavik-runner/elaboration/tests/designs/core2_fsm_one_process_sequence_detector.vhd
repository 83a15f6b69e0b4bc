-- Overlapping sequence detectors: a one-process Moore machine and a Mealy machine kept in a record,
-- plus a generic detector that builds its table from the pattern
library ieee;
use ieee.std_logic_1164.all;

entity moore_1011 is
  port (clk, rst, din : in std_logic; hit : out std_logic);
end entity;

architecture one_proc of moore_1011 is
  type state_t is (S0, S1, S10, S101, S1011);
  signal state : state_t := S0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= S0;
      else
        case state is
          when S0 => state <= S1 when din = '1' else S0;
          when S1 => state <= S1 when din = '1' else S10;
          when S10 => state <= S101 when din = '1' else S0;
          when S101 => state <= S1011 when din = '1' else S10;
          when S1011 => state <= S1 when din = '1' else S10;
        end case;
      end if;
    end if;
  end process;
  hit <= '1' when state = S1011 else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity mealy_1011 is
  port (clk, rst, din : in std_logic; hit : out std_logic);
end entity;

architecture rec of mealy_1011 is
  type state_t is (IDLE, GOT1, GOT10, GOT101);
  type regs_t is record
    state : state_t;
    hits  : natural;
  end record;
  signal r : regs_t := (IDLE, 0);
begin
  process (clk)
    variable v : regs_t;
  begin
    if rising_edge(clk) then
      v := r;
      hit <= '0';
      case r.state is
        when IDLE => if din = '1' then v.state := GOT1; end if;
        when GOT1 => if din = '0' then v.state := GOT10; end if;
        when GOT10 => v.state := GOT101 when din = '1' else IDLE;
        when GOT101 =>
          if din = '1' then
            hit <= '1'; v.hits := r.hits + 1; v.state := GOT1;
          else
            v.state := GOT10;
          end if;
      end case;
      if rst = '1' then v := (IDLE, 0); end if;
      r <= v;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

-- Matches PATTERN over the last PATTERN'length bits with a shift register
entity shift_detector is
  generic (PATTERN : std_logic_vector);
  port (clk, din : in std_logic; hit : out std_logic);
end entity;

architecture rtl of shift_detector is
  constant N : positive := PATTERN'length;
  constant P : std_logic_vector(N - 1 downto 0) := PATTERN;
  signal window : std_logic_vector(N - 1 downto 0) := (others => '0');
  signal filled : natural range 0 to N := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      window <= window(N - 2 downto 0) & din;
      if filled < N then filled <= filled + 1; end if;
    end if;
  end process;
  hit <= '1' when filled = N and window = P else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  constant STREAM : std_logic_vector := "0101101101100101110111";
  signal clk, rst, din : std_logic := '0';
  signal moore_hit, mealy_hit, shift_hit, other_hit : std_logic;
  signal moore_n, mealy_n, shift_n, other_n : natural := 0;
begin
  u1 : entity work.moore_1011 port map (clk, rst, din, moore_hit);
  u2 : entity work.mealy_1011 port map (clk, rst, din, mealy_hit);
  u3 : entity work.shift_detector generic map (PATTERN => "1011") port map (clk, din, shift_hit);
  u4 : entity work.shift_detector generic map (PATTERN => "0111") port map (clk, din, other_hit);

  count : process (clk)
  begin
    if falling_edge(clk) then
      if moore_hit = '1' then moore_n <= moore_n + 1; end if;
      if mealy_hit = '1' then mealy_n <= mealy_n + 1; end if;
      if shift_hit = '1' then shift_n <= shift_n + 1; end if;
      if other_hit = '1' then other_n <= other_n + 1; end if;
    end if;
  end process;

  process
    variable hits : string(1 to STREAM'length);
  begin
    rst <= '1';
    clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
    rst <= '0';
    for i in STREAM'range loop
      din <= STREAM(i);
      wait for 1 ns;
      clk <= '1'; wait for 4 ns; clk <= '0'; wait for 5 ns;
      hits(i - STREAM'low + 1) := '^' when moore_hit = '1' else '.';
    end loop;
    clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
    report "stream " & to_string(STREAM);
    report "hits   " & hits;
    report "moore " & integer'image(moore_n) & " mealy " & integer'image(mealy_n) & " shift "
      & integer'image(shift_n) & " 0111 " & integer'image(other_n);
    assert moore_n = mealy_n and mealy_n = shift_n report "detectors disagree" severity error;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

-- Detects the pattern 1011 (overlapping) in a serial stream, once as a Moore machine with a
-- registered output and once as a Mealy machine with a combinational one.
entity seq_detect is
  port (clk, rst, din : in std_logic; moore_hit, mealy_hit : out std_logic);
end entity;

architecture rtl of seq_detect is
  type moore_t is (S0, S1, S10, S101, S1011);
  type mealy_t is (M0, M1, M10, M101);
  signal ms : moore_t := S0;
  signal ys : mealy_t := M0;
begin
  moore : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        ms <= S0;
      else
        case ms is
          when S0    => ms <= S1 when din = '1' else S0;
          when S1    => ms <= S1 when din = '1' else S10;
          when S10   => ms <= S101 when din = '1' else S0;
          when S101  => ms <= S1011 when din = '1' else S10;
          when S1011 => ms <= S1 when din = '1' else S10;
        end case;
      end if;
    end if;
  end process;
  moore_hit <= '1' when ms = S1011 else '0';

  mealy_state : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        ys <= M0;
      else
        case ys is
          when M0   => if din = '1' then ys <= M1; end if;
          when M1   => if din = '0' then ys <= M10; end if;
          when M10  => if din = '1' then ys <= M101; else ys <= M0; end if;
          when M101 => if din = '1' then ys <= M1; else ys <= M10; end if;
        end case;
      end if;
    end if;
  end process;
  mealy_hit <= '1' when ys = M101 and din = '1' else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal din, moore_hit, mealy_hit : std_logic := '0';
  signal running : boolean := true;
  constant STREAM : std_logic_vector := "0101101101011100101111011";
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.seq_detect port map (clk, rst, din, moore_hit, mealy_hit);

  process
    variable mealy_at, moore_at : string(1 to STREAM'length) := (others => '.');
    variable expected : string(1 to STREAM'length) := (others => '.');
    variable window : std_logic_vector(3 downto 0) := "0000";
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for i in STREAM'range loop
      din <= STREAM(i);
      window := window(2 downto 0) & STREAM(i);
      if window = "1011" then
        expected(i + 1) := '^';
      end if;
      wait until falling_edge(clk);
      if mealy_hit = '1' then
        mealy_at(i + 1) := '^';
      end if;
      wait until rising_edge(clk);
      wait for 1 ns;
      if moore_hit = '1' then
        moore_at(i + 1) := '^';
      end if;
    end loop;
    report "stream   " & to_string(STREAM);
    report "expected " & expected;
    report "mealy    " & mealy_at;
    report "moore    " & moore_at;
    assert mealy_at = expected and moore_at = expected report "detectors differ" severity error;
    running <= false;
    wait;
  end process;
end architecture;

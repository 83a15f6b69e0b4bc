library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity counter is
  generic (WIDTH : positive := 4; MAX_COUNT : natural := 9);
  port (clk, rst, en : in std_logic;
        count : out unsigned(WIDTH-1 downto 0);
        wrap : out std_logic);
end;
architecture rtl of counter is
  signal cnt : unsigned(WIDTH-1 downto 0) := (others => '0');
begin
  count <= cnt;
  process (clk)
  begin
    if rising_edge(clk) then
      wrap <= '0';
      if rst = '1' then
        cnt <= (others => '0');
      elsif en = '1' then
        if cnt = MAX_COUNT then
          cnt <= (others => '0'); wrap <= '1';
        else
          cnt <= cnt + 1;
        end if;
      end if;
    end if;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  constant N : positive := 3;
  type cnt_arr is array (0 to N-1) of unsigned(3 downto 0);
  signal clk, rst : std_logic := '0';
  signal en : std_logic_vector(N downto 0);
  signal counts : cnt_arr;
  signal wraps : std_logic_vector(N-1 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  en(0) <= '1';
  chain : for i in 0 to N-1 generate
    u : entity work.counter generic map (WIDTH => 4, MAX_COUNT => 9)
      port map (clk => clk, rst => rst, en => en(i), count => counts(i), wrap => wraps(i));
    en(i+1) <= en(i) and wraps(i);
  end generate;
  process
  begin
    rst <= '1'; wait until rising_edge(clk); rst <= '0';
    for k in 1 to 250 loop wait until rising_edge(clk); end loop;
    wait for 1 ns;
    report "digits " & integer'image(to_integer(counts(2))) & integer'image(to_integer(counts(1))) & integer'image(to_integer(counts(0)));
    done <= true;
    wait;
  end process;
  check : process (wraps)
  begin
    if wraps(1) = '1' then report "hundreds carry at " & time'image(now); end if;
  end process;
end;

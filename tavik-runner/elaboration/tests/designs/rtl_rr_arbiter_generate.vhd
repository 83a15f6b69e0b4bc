-- Round-robin arbiter for N requesters: a for-generate builds one grant
-- cell per requester from a rotating priority pointer; the bench checks
-- fairness and that the grant is one-hot.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity rr_arbiter is
  generic (N : positive := 4);
  port (
    clk, rst : in std_logic;
    req : in std_logic_vector(N - 1 downto 0);
    grant : out std_logic_vector(N - 1 downto 0)
  );
end entity;

architecture rtl of rr_arbiter is
  signal pointer : natural range 0 to N - 1 := 0;
  signal next_grant, grant_r : std_logic_vector(N - 1 downto 0) := (others => '0');
  type dist_array is array (0 to N - 1) of natural range 0 to N - 1;
  signal dist : dist_array;
begin
  cells : for i in 0 to N - 1 generate
    -- distance of requester i from the pointer, in priority order
    dist(i) <= (i - pointer + N) mod N;
  end generate;

  choose : process (req, dist)
    variable best : integer;
  begin
    next_grant <= (others => '0');
    best := -1;
    for d in 0 to N - 1 loop
      for i in 0 to N - 1 loop
        if best < 0 and dist(i) = d and req(i) = '1' then
          best := i;
        end if;
      end loop;
    end loop;
    if best >= 0 then
      next_grant(best) <= '1';
    end if;
  end process;

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        pointer <= 0;
        grant_r <= (others => '0');
      else
        grant_r <= next_grant;
        for i in 0 to N - 1 loop
          if next_grant(i) = '1' then
            pointer <= (i + 1) mod N;
          end if;
        end loop;
      end if;
    end if;
  end process;
  grant <= grant_r;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  constant N : positive := 4;
  signal clk, rst : std_logic := '0';
  signal req, grant : std_logic_vector(N - 1 downto 0) := (others => '0');
  type count_array is array (0 to N - 1) of natural;
  signal wins : count_array := (others => 0);
  signal done : boolean := false;
begin
  dut : entity work.rr_arbiter generic map (N) port map (clk, rst, req, grant);
  clk <= not clk after 5 ns when not done;

  counters : for i in 0 to N - 1 generate
    process (clk)
    begin
      if rising_edge(clk) and grant(i) = '1' then
        wins(i) <= wins(i) + 1;
      end if;
    end process;
  end generate;

  onehot : process (grant)
    variable ones : natural;
  begin
    ones := 0;
    for i in grant'range loop
      if grant(i) = '1' then ones := ones + 1; end if;
    end loop;
    assert ones <= 1 report "grant not one-hot: " & to_string(grant) severity error;
  end process;

  stim : process
    procedure show (what : string) is
    begin
      report what & ": " & integer'image(wins(0)) & " " & integer'image(wins(1)) & " "
        & integer'image(wins(2)) & " " & integer'image(wins(3));
    end procedure;
  begin
    rst <= '1';
    wait until rising_edge(clk);
    rst <= '0';
    req <= "1111";
    for i in 1 to 12 loop
      wait until rising_edge(clk);
    end loop;
    show("all requesting");
    req <= "1010";
    for i in 1 to 8 loop
      wait until rising_edge(clk);
    end loop;
    show("two requesting");
    req <= "0001";
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    wait for 1 ns;
    report "single grant " & to_string(grant);
    done <= true;
    wait;
  end process;
end architecture;

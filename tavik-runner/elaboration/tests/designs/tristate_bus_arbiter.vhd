-- A shared tri-state data bus with several agents and pull resistors, arbitration by a round-robin
-- arbiter built with nested generates, and a monitor built on 'TRANSACTION and 'QUIET.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity rr_arbiter is
  generic (N : positive := 4; STYLE : string := "fixed");
  port (clk, rst : in std_logic;
        req : in std_logic_vector(N - 1 downto 0);
        gnt : out std_logic_vector(N - 1 downto 0));
end entity;

architecture rtl of rr_arbiter is
  signal last : natural range 0 to N - 1 := N - 1;
  signal gnt_i : std_logic_vector(N - 1 downto 0);
begin
  gnt <= gnt_i;
  style_sel : case STYLE generate
    when fixed : "fixed" =>
      -- lowest index wins
      cells : for i in 0 to N - 1 generate
        first : if i = 0 generate
          gnt_i(i) <= req(i);
        else generate
          signal lower : std_logic;
        begin
          lower <= or req(i - 1 downto 0);
          gnt_i(i) <= req(i) and not lower;
        end generate;
      end generate;
    when others =>
      process (clk)
        variable idx : natural;
        variable found : boolean;
      begin
        if rising_edge(clk) then
          if rst = '1' then
            gnt_i <= (others => '0');
            last <= N - 1;
          elsif (gnt_i and req) = (gnt_i'range => '0') then
            gnt_i <= (others => '0');
            found := false;
            for k in 1 to N loop
              idx := (last + k) mod N;
              if req(idx) = '1' and not found then
                gnt_i(idx) <= '1';
                last <= idx;
                found := true;
              end if;
            end loop;
          end if;
        end if;
      end process;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity bus_agent is
  generic (ID : natural; WORDS : positive);
  port (clk : in std_logic;
        gnt : in std_logic;
        req : out std_logic;
        data : inout std_logic_vector);
end entity;

architecture behav of bus_agent is
  signal sent : natural := 0;
begin
  req <= '1' when sent < WORDS else '0';
  process (clk)
  begin
    if rising_edge(clk) then
      if gnt = '1' and sent < WORDS then
        data <= std_logic_vector(to_unsigned(ID * 16 + sent, data'length));
        sent <= sent + 1;
      else
        data <= (data'range => 'Z');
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
  constant N : positive := 3;
  constant W : positive := 8;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal done : boolean := false;
  signal req, gnt, req_p, gnt_p : std_logic_vector(N - 1 downto 0);
  signal data : std_logic_vector(W - 1 downto 0);
  signal beats : natural := 0;
  signal weak : std_logic_vector(3 downto 0);
begin
  clk <= not clk after 5 ns when not done;
  data <= (others => 'H');        -- pull-ups
  weak <= "HLHL";
  weak <= "Z1L0";

  arb : entity work.rr_arbiter generic map (N => N, STYLE => "round")
    port map (clk => clk, rst => rst, req => req, gnt => gnt);
  prio : entity work.rr_arbiter generic map (N => N)
    port map (clk => clk, rst => rst, req => req_p, gnt => gnt_p);

  agents : for i in 0 to N - 1 generate
    a : entity work.bus_agent generic map (ID => i + 1, WORDS => 2 + i)
      port map (clk => clk, gnt => gnt(i), req => req(i), data => data);
  end generate;

  monitor : process (clk)
    variable v : std_logic_vector(W - 1 downto 0);
  begin
    if falling_edge(clk) then
      v := to_x01(data);
      if v /= x"FF" then
        assert is_x(data) = false report "bus contention: " & to_string(data) severity error;
        report "beat " & integer'image(beats) & ": " & to_hstring(v) & " by agent " &
          integer'image(to_integer(unsigned(v(7 downto 4))));
        beats <= beats + 1;
      end if;
    end if;
  end process;

  txn : process
  begin
    wait on data'transaction;
    report "bus transaction at " & time'image(now) & ", quiet for 3 ns? " & boolean'image(data'quiet(3 ns));
    if now > 200 ns then
      wait;
    end if;
  end process;

  stim : process
  begin
    assert weak = "W1X0" report "resolved " & to_string(weak) severity error;
    wait for 1 ns;
    assert weak = "W1W0" report "resolved " & to_string(weak) severity error;
    req_p <= "110";
    wait for 1 ns;
    assert gnt_p = "010" report "priority grant " & to_string(gnt_p) severity error;
    req_p <= "101";
    wait for 1 ns;
    assert gnt_p = "001" severity error;
    req_p <= "100";
    wait for 1 ns;
    assert gnt_p = "100" severity error;
    wait for 12 ns;
    rst <= '0';
    wait until req = "000" and rising_edge(clk);
    wait for 30 ns;
    assert beats = 2 + 3 + 4 report "beats = " & integer'image(beats) severity error;
    assert data = "HHHHHHHH" report "bus not released: " & to_string(data) severity error;
    report "done, " & integer'image(beats) & " beats";
    done <= true;
    wait;
  end process;
end architecture;

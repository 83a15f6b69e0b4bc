library ieee;
use ieee.std_logic_1164.all;

entity edge_detect is
  port (clk, d : in std_logic; rise, fall, any : out std_logic);
end entity;

architecture rtl of edge_detect is
  signal d_q : std_logic := '0';
begin
  process (clk)
  begin
    if rising_edge(clk) then
      d_q <= d;
    end if;
  end process;
  rise <= d and not d_q;
  fall <= not d and d_q;
  any  <= d xor d_q;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Synchroniser, then a counter that must see the input stable for STABLE_CYCLES clocks.
entity debouncer is
  generic (STABLE_CYCLES : positive := 4);
  port (clk, rst, button : in std_logic; clean : out std_logic);
end entity;

architecture rtl of debouncer is
  signal sync : std_logic_vector(1 downto 0) := "00";
  signal count : integer range 0 to STABLE_CYCLES := 0;
  signal state : std_logic := '0';
begin
  clean <= state;
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        sync <= "00"; count <= 0; state <= '0';
      else
        sync <= sync(0) & button;
        if sync(1) = state then
          count <= 0;
        elsif count = STABLE_CYCLES - 1 then
          state <= sync(1);
          count <= 0;
        else
          count <= count + 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  constant N : positive := 3;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal buttons, clean, rise, fall, any : std_logic_vector(N - 1 downto 0) := (others => '0');
  signal running : boolean := true;
  type count_array is array (0 to N - 1) of natural;
  signal presses, releases, changes : count_array := (others => 0);
begin
  clk <= not clk after 5 ns when running;

  chans : for i in 0 to N - 1 generate
    deb : entity work.debouncer generic map (STABLE_CYCLES => 3 + i)
      port map (clk => clk, rst => rst, button => buttons(i), clean => clean(i));
    edge : entity work.edge_detect port map (clk, clean(i), rise(i), fall(i), any(i));
    counter : process (clk)
    begin
      if rising_edge(clk) then
        if rise(i) = '1' then presses(i) <= presses(i) + 1; end if;
        if fall(i) = '1' then releases(i) <= releases(i) + 1; end if;
        if any(i) = '1' then changes(i) <= changes(i) + 1; end if;
      end if;
    end process;
  end generate;

  stim : process
    -- a bouncy press: short glitches of `bounce` ns before it settles
    procedure press(signal b : out std_logic; bounce : time; hold : time) is
    begin
      for k in 1 to 3 loop
        b <= '1'; wait for bounce;
        b <= '0'; wait for bounce;
      end loop;
      b <= '1'; wait for hold;
      for k in 1 to 2 loop
        b <= '0'; wait for bounce;
        b <= '1'; wait for bounce;
      end loop;
      b <= '0'; wait for hold;
    end procedure;
  begin
    wait for 20 ns;
    rst <= '0';
    press(buttons(0), 12 ns, 200 ns);
    press(buttons(1), 17 ns, 300 ns);
    press(buttons(2), 25 ns, 300 ns);
    -- a short pulse: shorter than every debounce window
    buttons <= (others => '1');
    wait for 20 ns;
    buttons <= (others => '0');
    wait for 200 ns;
    press(buttons(0), 9 ns, 150 ns);
    wait for 100 ns;
    for i in 0 to N - 1 loop
      report "button " & integer'image(i) & ": " & integer'image(presses(i)) & " presses, "
        & integer'image(releases(i)) & " releases, " & integer'image(changes(i)) & " changes";
    end loop;
    assert presses = (2, 1, 1) report "press counts differ" severity error;
    running <= false;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity reg_cell is
  generic (W : positive := 4; INIT : std_logic := '0');
  port (clk, en : in std_logic; d : in std_logic_vector(W - 1 downto 0); q : out std_logic_vector(W - 1 downto 0));
end entity;

architecture rtl of reg_cell is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if en = '1' then
        q <= d;
      end if;
    end if;
  end process;
end architecture;

architecture inverted of reg_cell is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if en = '1' then
        q <= not d;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity shifter is
  generic (N : positive := 3; W : positive := 4);
  port (clk, en : in std_logic; d : in std_logic_vector(W - 1 downto 0); q : out std_logic_vector(W - 1 downto 0));
end entity;

architecture struct of shifter is
  component reg_cell is
    generic (W : positive := 4; INIT : std_logic := '0');
    port (clk, en : in std_logic; d : in std_logic_vector(W - 1 downto 0); q : out std_logic_vector(W - 1 downto 0));
  end component;
  type bus_t is array (0 to N) of std_logic_vector(W - 1 downto 0);
  signal taps : bus_t;
begin
  taps(0) <= d;
  stages : for i in 0 to N - 1 generate
    sel : if ev : i mod 2 = 0 generate
      r : reg_cell generic map (W => W) port map (clk, en, taps(i), taps(i + 1));
    else od : generate
      r : reg_cell generic map (W => W) port map (clk => clk, en => en, d => taps(i), q => taps(i + 1));
    end generate;
  end generate;
  q <= taps(N);
end architecture;

configuration shifter_cfg of shifter is
  for struct
    for stages(1)
      for sel(od)
        for r : reg_cell use entity work.reg_cell(inverted);
        end for;
      end for;
    end for;
    for stages(0)
      for sel(ev)
        for r : reg_cell use entity work.reg_cell(rtl);
        end for;
      end for;
    end for;
    for stages(2)
      for sel(ev)
        for r : reg_cell use entity work.reg_cell(rtl);
        end for;
      end for;
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  component shifter is
    generic (N : positive := 3; W : positive := 4);
    port (clk, en : in std_logic; d : in std_logic_vector(W - 1 downto 0); q : out std_logic_vector(W - 1 downto 0));
  end component;
  for dut : shifter use configuration work.shifter_cfg;
  signal clk : std_logic := '0';
  signal en : std_logic := '0';
  signal d, q : std_logic_vector(3 downto 0) := "0000";
  signal running : boolean := true;

  procedure tick(signal c : out std_logic; n : positive := 1) is
  begin
    for i in 1 to n loop
      c <= '1';
      wait for 5 ns;
      c <= '0';
      wait for 5 ns;
    end loop;
  end procedure;

  procedure drive(signal dd : out std_logic_vector; signal e : out std_logic; signal c : out std_logic;
                  value : natural) is
  begin
    dd <= std_logic_vector(to_unsigned(value, dd'length));
    e <= '1';
    tick(c);
    e <= '0';
  end procedure;

  procedure expect(signal s : in std_logic_vector; v : std_logic_vector; msg : string) is
  begin
    if s /= v then
      report msg & ": got " & to_string(s) & " expected " & to_string(v) severity error;
    else
      report msg & ": ok " & to_string(s);
    end if;
  end procedure;
begin
  dut : shifter generic map (N => 3, W => 4) port map (clk, en, d, q);

  process
  begin
    wait for 1 ns;
    drive(d, en, clk, 5);
    drive(d, en, clk, 9);
    drive(d, en, clk, 12);
    expect(q, "1111", "after 3");
    drive(d, en, clk, 1);
    expect(q, "1010", "after 4");
    tick(clk, 2);
    expect(q, "1010", "stall");
    en <= '1';
    tick(clk, 2);
    expect(q, "0011", "flush");
    report "end " & time'image(now);
    wait;
  end process;
end architecture;

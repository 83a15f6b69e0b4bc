-- Shared open-drain/tri-state bus: several drivers through components, pull resistors, keepers
library ieee;
use ieee.std_logic_1164.all;

entity tri_buf is
  port (oe : in std_logic; d : in std_logic; y : out std_logic);
end entity;

architecture rtl of tri_buf is
begin
  y <= d when oe = '1' else 'Z';
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity pull is
  generic (LEVEL : std_logic := 'H');
  port (y : out std_logic);
end entity;

architecture rtl of pull is
begin
  y <= LEVEL;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tri_vec is
  generic (W : positive := 4);
  port (oe : in std_logic; d : in std_logic_vector(W - 1 downto 0); y : out std_logic_vector(W - 1 downto 0));
end entity;

architecture rtl of tri_vec is
begin
  y <= d when oe = '1' else (others => 'Z');
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  component tri_buf is
    port (oe : in std_logic; d : in std_logic; y : out std_logic);
  end component;
  signal line_a : std_logic;
  signal oe1, oe2 : std_logic := '0';
  signal d1, d2 : std_logic := '0';
  signal pull_level : std_logic := 'H';
  signal bus8 : std_logic_vector(7 downto 0);
  signal oe_lo, oe_hi, oe_all : std_logic := '0';
  signal dv_lo, dv_hi : std_logic_vector(3 downto 0) := "0000";
  signal dv_all : std_logic_vector(7 downto 0) := x"00";
  signal weak : std_logic;

  type case_t is record
    oe1, d1, oe2, d2 : std_logic;
    expect           : std_logic;
  end record;
  type cases_t is array (positive range <>) of case_t;
  constant CASES : cases_t := (
    ('0', '0', '0', '0', 'H'),
    ('1', '0', '0', '0', '0'),
    ('1', '1', '0', '0', '1'),
    ('1', '1', '1', '1', '1'),
    ('1', '0', '1', '1', 'X'),
    ('1', 'L', '0', '0', 'W'),
    ('1', '0', '1', 'L', '0'),
    ('1', 'L', '1', 'H', 'W'),
    ('1', 'W', '1', '0', '0'),
    ('1', 'U', '1', '1', 'U'),
    ('1', '-', '0', '0', 'X'),
    ('1', 'Z', '1', 'Z', 'H'));
begin
  b1 : tri_buf port map (oe => oe1, d => d1, y => line_a);
  b2 : component tri_buf port map (oe2, d2, line_a);
  p1 : entity work.pull generic map (LEVEL => 'H') port map (y => line_a);

  lo : entity work.tri_vec port map (oe => oe_lo, d => dv_lo, y => bus8(3 downto 0));
  hi : entity work.tri_vec port map (oe => oe_hi, d => dv_hi, y => bus8(7 downto 4));
  wide : entity work.tri_vec generic map (W => 8) port map (oe => oe_all, d => dv_all, y => bus8);
  keep : for i in bus8'range generate
    pl : entity work.pull generic map (LEVEL => 'L') port map (y => bus8(i));
  end generate;

  weak_drivers : block
  begin
    weak <= 'W';
    weak <= 'L' when pull_level = 'L' else 'Z';
    weak <= 'H' when pull_level = 'H' else 'Z';
  end block;

  check : process
  begin
    for i in CASES'range loop
      oe1 <= CASES(i).oe1; d1 <= CASES(i).d1; oe2 <= CASES(i).oe2; d2 <= CASES(i).d2;
      wait for 1 ns;
      assert line_a = CASES(i).expect
        report "case " & integer'image(i) & ": line is " & std_logic'image(line_a) & " expected "
          & std_logic'image(CASES(i).expect)
        severity error;
      assert to_x01(line_a) = to_x01(CASES(i).expect) report "to_x01 mismatch" severity error;
    end loop;

    assert bus8 = "LLLLLLLL" report "idle bus " & to_string(bus8) severity error;
    oe_lo <= '1'; dv_lo <= "1010";
    wait for 1 ns;
    assert bus8 = "LLLL1010" report "low nibble " & to_string(bus8) severity error;
    oe_hi <= '1'; dv_hi <= "ZZ01";
    wait for 1 ns;
    assert bus8 = "LL011010" report "high nibble " & to_string(bus8) severity error;
    oe_all <= '1'; dv_all <= "ZZZZ0110";
    wait for 1 ns;
    assert bus8 = "LL01XX10" report "contention " & to_string(bus8) severity error;
    report "bus " & to_string(bus8) & " as x01 " & to_string(to_x01(bus8)) & " is_x " & boolean'image(is_x(bus8));
    oe_lo <= '0'; oe_hi <= '0';
    wait for 1 ns;
    assert to_stdulogicvector(bus8) = "LLLL0110" report "released " & to_string(bus8) severity error;

    assert weak = 'W' report "three weak drivers" severity error;
    pull_level <= 'L';
    wait for 1 ns;
    assert weak = 'W' report "L and W" severity error;
    pull_level <= 'Z';
    wait for 1 ns;
    assert weak = 'W' report "W alone" severity error;
    report "weak line " & std_logic'image(weak) & ", resolved('H','L') = " & std_logic'image(resolved(std_ulogic_vector'("HL")));
    wait;
  end process;
end architecture;

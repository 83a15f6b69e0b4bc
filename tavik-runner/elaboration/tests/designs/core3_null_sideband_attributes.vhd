-- A stream register slice with optional sideband fields sized by generics
-- that may be zero: null-range ports, concatenation of null vectors, and an
-- if-generate over the empty case; synthesis attributes on signals, types
-- and labels as cores carry them, read back with 'attribute.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity reg_slice is
  generic (DATA_W : positive := 8; USER_W : natural := 0; ID_W : natural := 0);
  port (
    clk, rst : in std_logic;
    s_valid : in std_logic;
    s_data : in std_logic_vector(DATA_W - 1 downto 0);
    s_user : in std_logic_vector(USER_W - 1 downto 0) := (others => '0');
    s_id : in std_logic_vector(ID_W - 1 downto 0) := (others => '0');
    m_valid : out std_logic;
    m_data : out std_logic_vector(DATA_W - 1 downto 0);
    m_user : out std_logic_vector(USER_W - 1 downto 0);
    m_id : out std_logic_vector(ID_W - 1 downto 0);
    packed_width : out natural);
end entity;

architecture rtl of reg_slice is
  constant PW : natural := DATA_W + USER_W + ID_W;
  signal packed : std_logic_vector(PW - 1 downto 0);
  attribute keep : boolean;
  attribute keep of packed : signal is true;
  attribute max_fanout : integer;
  attribute max_fanout of packed : signal is 16 + USER_W;
begin
  packed_width <= packed'length;
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        m_valid <= '0';
      else
        m_valid <= s_valid;
        packed <= s_id & s_user & s_data;
      end if;
    end if;
  end process;
  m_data <= packed(DATA_W - 1 downto 0);
  user_g : if USER_W > 0 generate
    m_user <= packed(DATA_W + USER_W - 1 downto DATA_W);
  else generate
    assert m_user'length = 0;
  end generate;
  m_id <= packed(PW - 1 downto DATA_W + USER_W);
  assert false report "slice " & integer'image(DATA_W) & "/" & integer'image(USER_W) & "/" & integer'image(ID_W)
    & " keep=" & boolean'image(packed'keep) & " fanout=" & integer'image(packed'max_fanout) severity note;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity lut_rom is
  port (addr : in std_logic_vector(2 downto 0); q : out std_logic_vector(7 downto 0));
end entity;

architecture rtl of lut_rom is
  type rom_t is array (0 to 7) of std_logic_vector(7 downto 0);
  constant ROM : rom_t := (x"01", x"02", x"04", x"08", x"10", x"20", x"40", x"80");
  attribute rom_style : string;
  attribute rom_style of ROM : constant is "distributed";
  type state_t is (IDLE, RUN, DONE);
  attribute enum_encoding : string;
  attribute enum_encoding of state_t : type is "00 01 11";
begin
  q <= ROM(to_integer(unsigned(addr)));
  assert false report "rom style " & ROM'rom_style & ", encoding " & state_t'enum_encoding severity note;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal v : std_logic := '0';
  signal d8 : std_logic_vector(7 downto 0) := x"00";
  signal mv1, mv2 : std_logic;
  signal md1, md2 : std_logic_vector(7 downto 0);
  signal mu2 : std_logic_vector(3 downto 0);
  signal u_null : std_logic_vector(-1 downto 0);
  signal id2 : std_logic_vector(1 downto 0);
  signal pw1, pw2 : natural;
  signal addr : std_logic_vector(2 downto 0) := "000";
  signal q : std_logic_vector(7 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  bare : entity work.reg_slice
    port map (clk => clk, rst => rst, s_valid => v, s_data => d8, m_valid => mv1, m_data => md1,
              m_user => u_null, m_id => open, packed_width => pw1);
  full : entity work.reg_slice
    generic map (DATA_W => 8, USER_W => 4, ID_W => 2)
    port map (clk => clk, rst => rst, s_valid => v, s_data => d8, s_user => x"9", s_id => "10",
              m_valid => mv2, m_data => md2, m_user => mu2, m_id => id2, packed_width => pw2);
  rom : entity work.lut_rom port map (addr, q);

  process
  begin
    wait for 12 ns;
    rst <= '0';
    addr <= "101";
    d8 <= x"C3";
    v <= '1';
    wait until rising_edge(clk);
    wait for 1 ns;
    report "widths " & integer'image(pw1) & " and " & integer'image(pw2) & ", null user length "
      & integer'image(u_null'length) & ", rom " & to_hstring(q);
    assert md1 = x"C3" and md2 = x"C3" and mu2 = x"9" and id2 = "10" and mv1 = '1' severity error;
    assert pw1 = 8 and pw2 = 14 severity error;
    done <= true;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package conv_pkg is
  type pair_t is record
    a : std_logic_vector;
    b : unsigned;
  end record;
  type rec_t is record
    x : integer;
    y : std_logic;
  end record;
  type rec_arr is array (natural range <>) of rec_t;
  subtype small_t is integer range -8 to 7;
  function to_int(v : std_logic_vector) return integer;
  function to_slv(i : integer) return std_logic_vector;
  function inc(i : integer) return integer;
end package;
package body conv_pkg is
  function to_int(v : std_logic_vector) return integer is
  begin
    return to_integer(unsigned(v));
  end function;
  function to_slv(i : integer) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(i, 8));
  end function;
  function inc(i : integer) return integer is
  begin
    return i + 1;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.conv_pkg.all;
entity dut is
  port (
    d     : in  std_logic_vector(7 downto 0);
    q     : out integer := 0;
    cnt   : buffer unsigned(3 downto 0) := "0000";
    clk   : in  std_logic;
    dflt  : in  std_logic_vector(3 downto 0) := "1010";
    nc    : out std_logic;
    pr    : in  pair_t;
    sm    : in  small_t := -3;
    sm_o  : out small_t;
    recs  : in  rec_arr(0 to 2);
    vec   : in  std_logic_vector(0 to 3);
    rp    : in  rec_t
  );
end entity;
architecture a of dut is
begin
  q <= to_integer(unsigned(d)) + 1;
  nc <= '1';
  process (clk) begin
    if rising_edge(clk) then
      cnt <= cnt + 1;
    end if;
  end process;
  sm_o <= sm + 1 when sm < 7 else -8;
  process begin
    wait for 0 ns;
    report "dflt=" & to_string(dflt) & " sm=" & integer'image(sm)
      & " pr.a=" & to_string(pr.a) & " pr.b=" & to_string(pr.b)
      & " a'length=" & integer'image(pr.a'length) & " b'range=" & integer'image(pr.b'left) & ":" & integer'image(pr.b'right);
    wait on d, vec, rp, recs;
    report "d=" & to_string(d) & " vec=" & to_string(vec) & " rp=" & integer'image(rp.x) & "/" & std_logic'image(rp.y)
      & " recs=" & integer'image(recs(0).x) & "," & integer'image(recs(1).x) & "," & integer'image(recs(2).x);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.conv_pkg.all;
entity tb is
end entity;
architecture t of tb is
  signal r   : integer := 5;
  signal qq  : std_logic_vector(7 downto 0);
  signal cnt : unsigned(3 downto 0);
  signal clk : std_logic := '0';
  signal smo : integer;
  signal x0, x1 : integer := 0;
  signal a0 : std_logic := '0';
  signal b3 : std_logic_vector(1 to 3) := "101";
  signal ry : std_logic := 'H';
  signal pa : std_logic_vector(2 downto 0) := "110";
  signal recs_s : rec_arr(0 to 2) := (others => (0, '0'));
begin
  u : entity work.dut
    port map (
      d => std_logic_vector(to_unsigned(r * 2, 8)),
      to_slv(q) => qq,
      cnt => cnt,
      clk => clk,
      nc => open,
      pr.a => pa,
      pr.b => unsigned'("10011"),
      sm_o => smo,
      recs(0) => (x0, '1'),
      recs(1).x => x1,
      recs(1).y => a0,
      recs(2) => recs_s(2),
      vec(0) => a0,
      vec(1 to 3) => b3,
      rp.x => inc(x1),
      rp.y => ry
    );
  u2 : entity work.dut
    port map (
      d => inertial qq xor x"0F",
      q => open,
      clk => clk,
      pr => (a => "01", b => "111"),
      sm => 7,
      recs => recs_s,
      vec => "0000",
      rp => (1, '0')
    );
  clk <= not clk after 5 ns when now < 60 ns;
  process
  begin
    wait for 1 ns;
    report "qq=" & to_string(qq) & " smo=" & integer'image(smo);
    r <= 20; x0 <= 3; x1 <= 4; a0 <= '1'; b3 <= "010"; ry <= 'L';
    wait for 1 ns;
    report "qq=" & to_string(qq) & " int=" & integer'image(to_int(qq)) & " u2.d=" & to_string(<<signal u2.d : std_logic_vector>>);
    wait for 70 ns;
    report "cnt=" & to_string(cnt) & " u2.cnt=" & to_string(<<signal u2.cnt : unsigned>>);
    wait;
  end process;
end architecture;

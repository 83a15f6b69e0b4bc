entity tb is end entity;
architecture a of tb is
  subtype nul_up is integer range 5 to 2;
  subtype nul_dn is integer range 2 downto 5;
  type bv_nul is array (nul_up) of bit;
  constant e : bit_vector(4 to 1) := (others => '0');
  constant f : bit_vector(1 downto 4) := (others => '0');
  type r_t is record a : bit_vector(3 downto 0); b : string(1 to 2); end record;
  constant rc : r_t := ("1010", "xy");
  subtype small is natural range 0 to 7;
  type small_arr is array (small) of boolean;
  function sum_to(n : natural) return natural is
    variable s : natural := 0;
  begin
    for i in 1 to n loop s := s + i; end loop;
    return s;
  end function;
  constant st1 : natural := sum_to(10);
  type lut_t is array (0 to 3) of natural;
  function mk_lut return lut_t is
    variable l : lut_t;
  begin
    for i in l'range loop l(i) := i * i; end loop;
    return l;
  end function;
  constant lut : lut_t := mk_lut;
  constant sa_len : natural := small_arr'length;
  signal sg : bit_vector(st1 - 50 downto 0);
begin
  process
    variable v : bit_vector(7 downto 0);
    alias va : bit_vector(1 to 8) is v;
  begin
    assert nul_up'left = 5 and nul_up'right = 2 and nul_up'high = 2 and nul_up'low = 5 report "nul_up bounds" severity failure;
    assert nul_dn'high = 2 and nul_dn'low = 5 report "nul_dn" severity failure;
    assert bv_nul'length = 0 report "bv_nul" severity failure;
    assert e'length = 0 and e'left = 4 and e'ascending report "e" severity failure;
    assert f'length = 0 and not f'ascending and f'high = 1 report "f" severity failure;
    assert e = f report "null eq" severity failure;
    assert rc.a'length = 4 and rc.b'right = 2 and rc.a'left = 3 report "rec elem attrs" severity failure;
    assert small_arr'left = 0 and small_arr'right = 7 report "small_arr" severity failure;
    assert sa_len = 8 report "sa_len" severity failure;
    assert st1 = 55 report "st1" severity failure;
    assert lut(3) = 9 report "lut" severity failure;
    assert sg'length = 6 report "sg len" severity failure;
    assert va'left = 1 report "va" severity failure;
    v := x"81";
    assert va(1) = '1' and va(2) = '0' and va(8) = '1' report "va bits" severity failure;
    assert va(2 to 4)'length = 3 report "va slice attr" severity failure;
    assert v(6 downto 3)'left = 6 report "slice left" severity failure;
    assert integer'high - integer'high = 0 report "ih" severity failure;
    assert natural'base'low = integer'low report "base low" severity failure;
    assert positive'base'high = integer'high report "base high" severity failure;
    assert small'base'image(100) = "100" report "base image" severity failure;
    assert character'val(65) = 'A' and character'pos('a') = 97 report "char pos" severity failure;
    assert character'high = character'val(255) report "char high" severity failure;
    assert boolean'leftof(true) = false and bit'rightof('0') = '1' report "leftof" severity failure;
    assert severity_level'image(warning) = "warning" report "sev img" severity failure;
    assert time'pos(1 ps) = 1000 report "time pos" severity failure;
    assert time'val(1000000) = 1 ns report "time val" severity failure;
    report "PASSED";
    wait;
  end process;
end architecture;

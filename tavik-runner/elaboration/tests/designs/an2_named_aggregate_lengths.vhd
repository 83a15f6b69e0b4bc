entity tb is
  generic (n : natural := 2);
end entity;
architecture sim of tb is
  type level is (low, mid, high);
  type levels is array (level range <>) of bit;
  type bv_array is array (natural range <>) of bit_vector;
  constant a : bit_vector(0 to 1) := (0 => '1', others => '0');
  constant b : bit_vector(0 to 3) := (0 to 1 => '1', 2 to 3 => '0');
  constant c : bit_vector(3 downto 0) := (3 downto 2 => '1', 1 | 0 => '0');
  constant d : bit_vector := (0 => '1', 5 => '0', 1 to 4 => '1');
  constant e : bit_vector(0 to n - 1) := (0 => '1', 1 => '0');
  constant f : levels(mid to high) := (mid => '1', high => '0');
  constant g : bit_vector(1 to 2) := (2 => '1', 1 => '0');
  signal s : bit_vector(0 to 7);
  function first(v : bit_vector) return bit is
  begin
    return v(v'left);
  end function;
begin
  process
    variable v : bit_vector(0 to 1);
    variable i : integer := 3;
  begin
    v := (0 => '1', 1 => '0');
    s(i to i + 1) <= (3 => '1', 4 => '1');
    s(2 to 4) <= (2 => '1', 3 => '0', 4 => '1');
    v := (i - 3 to i - 2 => '1');
    report to_string(a) & to_string(b) & to_string(c) & to_string(d) & to_string(e) & to_string(g)
      & to_string(v) & bit'image(first(bit_vector'(4 => '1', 5 => '0', 6 => '0')))
      & integer'image(d'length) & bit'image(f(mid));
    wait for 1 ns;
    report to_string(s);
    wait;
  end process;
end architecture;

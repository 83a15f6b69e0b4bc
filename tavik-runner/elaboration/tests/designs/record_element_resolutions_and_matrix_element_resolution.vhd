library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  type rec_t is record
    a : std_ulogic;
    b : std_ulogic_vector(1 downto 0);
    n : integer;
  end record;
  type int_vec is array (natural range <>) of integer;
  function maxr(v : int_vec) return integer is
    variable r : integer := 0;
  begin
    for i in v'range loop if v(i) > r then r := v(i); end if; end loop;
    return r;
  end;
  subtype rr_t is (a resolved, b (resolved), n maxr) rec_t;
  signal r : rr_t;
  type mat is array (0 to 1) of std_ulogic_vector(0 to 2);
  subtype rmat is ((resolved)) mat;
  signal m : rmat;
begin
  r <= ('1', "Z0", 4);
  r <= ('Z', "1Z", 9) after 1 ns;
  r.n <= 6;
  m <= ("1ZZ", "0ZZ");
  m(1)(2) <= 'H';
  process begin
    m(0) <= "Z1Z";
    wait for 2 ns;
    report "r.a=" & std_ulogic'image(r.a) & " r.b=" & to_string(r.b) & " r.n=" & integer'image(r.n);
    report "m0=" & to_string(m(0)) & " m1=" & to_string(m(1));
    wait;
  end process;
end;

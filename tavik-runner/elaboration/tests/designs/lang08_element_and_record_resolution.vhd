entity tb is end entity;
architecture sim of tb is
  type int_vec is array (natural range <>) of integer;
  function sum(v : int_vec) return integer is
    variable s : integer := 0;
  begin
    for i in v'range loop s := s + v(i); end loop;
    return s;
  end function;
  subtype rvec is (sum) int_vec;
  type rec is record a : integer; b : boolean; end record;
  type rec_vec is array (natural range <>) of rec;
  function merge(v : rec_vec) return rec is
    variable r : rec := (0, false);
  begin
    for i in v'range loop r.a := r.a + v(i).a; r.b := r.b or v(i).b; end loop;
    return r;
  end function;
  subtype rrec is merge rec;
  type mat is array (natural range <>) of int_vec(0 to 1);
  subtype rmat is ((sum)) mat;
  signal s : rvec(0 to 2) := (0, 0, 0);
  signal r : rrec := (0, false);
  signal m : rmat(0 to 1) := (others => (0, 0));
begin
  s <= (1, 2, 3);
  s <= (10, 20, 30);
  r <= (1, false);
  r <= (2, true);
  m <= ((1, 2), (3, 4));
  m(1) <= (100, 200);
  process begin
    wait for 1 ns;
    report integer'image(s(0)) & " " & integer'image(s(2)) & " " & integer'image(r.a) & " " & boolean'image(r.b) &
           " " & integer'image(m(0)(1)) & " " & integer'image(m(1)(0));
    wait;
  end process;
end architecture;

entity tb is end;
architecture a of tb is
  type mat is array (natural range <>, natural range <>) of bit;
  type cube is array (0 to 1, 0 to 1, 0 to 1) of integer;
  constant m : mat := ("101", "010");
  constant k : cube := (((1, 2), (3, 4)), ((5, 6), (7, 8)));
  type vec_arr is array (natural range <>) of bit_vector;
  constant va : vec_arr(0 to 1)(3 downto 0) := ("1100", "0011");
  function sum(c : cube) return integer is
    variable s : integer := 0;
  begin
    for i in c'range(1) loop for j in c'range(2) loop for l in c'range(3) loop
      s := s + c(i, j, l);
    end loop; end loop; end loop;
    return s;
  end;
  function width(x : mat) return natural is begin return x'length(2); end;
begin
  process
    variable mm : mat(1 to 2, 5 downto 3);
  begin
    assert m'length(1) = 2 and m'length(2) = 3 and m(1, 0) = '0' and m(0, 2) = '1';
    assert sum(k) = 36;
    assert k'length(3) = 2;
    mm := m;
    assert mm(1, 5) = '1' and mm(2, 4) = '1' and mm'left(2) = 5;
    assert width(mm) = 3;
    assert va(0) = "1100" and va(1)(1) = '1' and va'element'length = 4;
    assert va(0)'left = 3;
    mm := (others => (others => '0'));
    assert mm = ("000", "000");
    report "PASSED";
    wait;
  end process;
end;

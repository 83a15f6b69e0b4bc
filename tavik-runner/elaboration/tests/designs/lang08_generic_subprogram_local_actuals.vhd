entity tb is end entity;
architecture sim of tb is
  impure function apply generic (impure function op(x : integer) return integer) parameter (v : integer_vector) return integer is
    variable s : integer := 0;
  begin
    for i in v'range loop s := s + op(v(i)); end loop;
    return s;
  end function;
begin
  process
    variable scale : integer := 3;
    impure function times(x : integer) return integer is begin return x * scale; end function;
    function sq(x : integer) return integer is begin return x * x; end function;
    function sum_scaled is new apply generic map (op => times);
    function sum_sq is new apply generic map (op => sq);
    procedure show(v : integer_vector) is
      function cube(x : integer) return integer is begin return x * x * x; end function;
      function sum_cube is new apply generic map (op => cube);
    begin
      report "cube " & integer'image(sum_cube(v)) & " scaled " & integer'image(sum_scaled(v));
    end procedure;
  begin
    report "sq " & integer'image(sum_sq((1, 2, 3))) & " scaled " & integer'image(sum_scaled((1, 2, 3)));
    scale := 10;
    show((1, 2));
    wait;
  end process;
end architecture;

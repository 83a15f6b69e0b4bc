-- Loops over the ranges of composite objects: 'RANGE and 'REVERSE_RANGE of slices, of array elements of
-- records, of the second dimension, of null slices, and exits from nested loops over arrays of arrays.
entity tb is
end entity;

architecture sim of tb is
  type mat is array (1 to 2, 5 downto 3) of natural;
  type rec is record
    v : bit_vector(6 downto 2);
  end record;
  type vv is array (natural range <>) of integer_vector(0 to 2);
begin
  process
    constant m : mat := ((1, 2, 3), (4, 5, 6));
    variable r : rec := (v => "10110");
    variable a : vv(0 to 2) := ((1, 2, 3), (4, -1, 6), (7, 8, 9));
    variable sum : integer := 0;
    variable order : string(1 to 6);
    variable k : natural := 1;
    variable found : integer := -1;
  begin
    for j in m'reverse_range(2) loop
      for i in m'range(1) loop
        order(k) := character'val(character'pos('0') + m(i, j));
        k := k + 1;
      end loop;
    end loop;
    report "order " & order;
    for i in r.v(4 downto 2)'range loop
      sum := sum + i;
    end loop;
    for i in r.v'reverse_range loop
      if r.v(i) = '1' then
        sum := sum + 10 * i;
      end if;
    end loop;
    report "sum " & integer'image(sum);
    outer : for i in a'range loop
      for j in a(i)'range loop
        if a(i)(j) < 0 then
          found := i * 10 + j;
          exit outer;
        end if;
      end loop;
    end loop;
    report "found " & integer'image(found);
    sum := 0;
    for i in a(1 to 0)'range loop
      sum := sum + 1;
    end loop;
    report "null " & integer'image(sum);
    wait;
  end process;
end architecture;

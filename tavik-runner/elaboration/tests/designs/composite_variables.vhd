entity tb is
end entity tb;

architecture sim of tb is
  type int_array is array (natural range <>) of integer;
  type point is record
    x : integer;
    y : integer;
    tag : character;
  end record;
  type point_array is array (1 to 3) of point;
begin
  process
    constant greeting : string := "hello";
    variable bits : bit_vector(7 downto 0) := "10100101";
    variable numbers : int_array(0 to 4) := (3, 1, 4, 1, 5);
    variable sum : integer := 0;
    variable p : point := (x => 1, y => 2, tag => 'p');
    variable points : point_array;
    variable word : bit_vector(3 downto 0);
    variable text : string(1 to 5);
  begin
    for i in numbers'range loop
      sum := sum + numbers(i);
    end loop;
    report "sum " & integer'image(sum);
    report "length " & integer'image(numbers'length) & " left " & integer'image(bits'left) &
      " right " & integer'image(bits'right) & " high " & integer'image(numbers'high) &
      " low " & integer'image(numbers'low);
    if bits'ascending then
      report "ascending";
    else
      report "descending";
    end if;
    report greeting;
    report "third " & greeting(3);
    text := greeting;
    text(1) := 'j';
    report text;
    text(2 to 3) := "EL";
    report text;
    word := bits(7 downto 4);
    if word = "1010" then
      report "slice read";
    end if;
    bits(3 downto 0) := word;
    if bits = "10101010" then
      report "slice write";
    end if;
    bits(0) := '1';
    report "bit 0 " & bit'image(bits(0));
    p.y := p.x + 10;
    report "p " & integer'image(p.x) & " " & integer'image(p.y) & " " & p.tag;
    points(2) := p;
    points(3).x := 7;
    report "points " & integer'image(points(2).y) & " " & integer'image(points(3).x) & " " &
      boolean'image(points(1).x = integer'left);
    numbers := (others => 0);
    numbers(2) := 9;
    sum := 0;
    for i in numbers'reverse_range loop
      sum := sum * 10 + numbers(i);
    end loop;
    report "digits " & integer'image(sum);
    wait;
  end process;
end architecture sim;

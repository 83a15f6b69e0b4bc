entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable trace : string(1 to 40) := (others => ' ');
    variable pos : natural := 0;
    variable count : natural := 0;
    procedure put (c : character) is
    begin
      pos := pos + 1;
      trace(pos) := c;
    end procedure;
    constant digits : string(1 to 10) := "0123456789";
  begin
    outer : for i in 1 to 4 loop
      inner : for j in 1 to 4 loop
        next outer when j > i;
        next when j = 2;
        exit outer when i = 4 and j = 3;
        put(digits(i * j mod 10 + 1));
      end loop inner;
      put('|');
    end loop outer;
    assert trace(1 to pos) = "1|2|36|4" report trace(1 to pos);
    count := 0;
    rows : while count < 100 loop
      cols : loop
        count := count + 1;
        exit cols when count mod 7 = 0;
        exit rows when count > 30;
      end loop cols;
      next rows when count < 20;
      count := count + 1000;
    end loop rows;
    assert count = 1021 report "count " & integer'image(count);
    pos := 0;
    l1 : for a in 0 to 2 loop
      l2 : for b in 0 to 2 loop
        l3 : for c in 0 to 2 loop
          next l2 when c = b;
          exit l1 when a = 2;
          put(digits(a * 9 + b * 3 + c + 1 - 10 * ((a * 9 + b * 3 + c) / 10)));
        end loop l3;
      end loop l2;
    end loop l1;
    report "trace " & trace(1 to pos) & " count " & integer'image(count);
    wait;
  end process;
end architecture sim;

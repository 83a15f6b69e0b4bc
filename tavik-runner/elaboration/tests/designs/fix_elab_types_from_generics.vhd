-- Subtypes and an array type declared from generics, with their attributes.
entity unit is
  generic (n : positive := 5; low : integer := -2);
end;

architecture rtl of unit is
  subtype index is integer range low to low + n - 1;
  subtype upper_half is index range index'high - n / 2 to index'high;
  type table is array (index) of natural;
  function build return table is
    variable t : table;
  begin
    for i in index loop
      t(i) := (i - low) * 3;
    end loop;
    return t;
  end;
  constant values : table := build;
begin
  process begin
    report "index " & index'image(index'low) & " to " & index'image(index'high) & " upper " &
           index'image(upper_half'low) & " len " & integer'image(values'length) & " last " &
           integer'image(values(index'high));
    wait;
  end process;
  g : for i in upper_half generate
    p : process begin
      wait for (i - low + 1) * 1 ns;
      report "upper " & index'image(i) & " value " & integer'image(values(i));
      wait;
    end process;
  end generate;
end;

entity tb is end;

architecture a of tb is
begin
  u : entity work.unit generic map (n => 6, low => 10);
end;

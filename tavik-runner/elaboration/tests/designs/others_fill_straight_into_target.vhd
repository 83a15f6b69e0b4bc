entity tb is
end entity;

architecture a of tb is
  subtype digit is integer range 0 to 9;
  type digits is array (natural range <>) of digit;
begin
  process
    type table is array (0 to 1023) of integer;
    variable t : table;
    variable d : digits(0 to 15) := (others => 1);
    variable calls : integer := 0;
    variable x : integer := 7;
    variable u : table := (others => x);
    impure function next_count return integer is
    begin
      calls := calls + 1;
      return calls;
    end function;
    impure function first return integer is
    begin
      return t(0);
    end function;
  begin
    t := (others => 5);
    report "a " & integer'image(t(0)) & " " & integer'image(t(1023)) & " " & integer'image(u(1023));
    t(0) := 9;
    t := (others => t(0));
    report "b " & integer'image(t(1)) & " " & integer'image(t(1023));
    t := (others => next_count);
    report "c " & integer'image(t(0)) & " " & integer'image(t(1023)) & " " & integer'image(calls);
    t(0) := 42;
    t := (others => first);
    report "d " & integer'image(t(0)) & " " & integer'image(t(1023));
    d(4 to 7) := (others => x);
    report "e " & integer'image(d(3)) & integer'image(d(4)) & integer'image(d(7)) & integer'image(d(8));
    wait for 1 ns;
    x := 10;
    d := (others => x);
    report "not reached";
    wait;
  end process;
end architecture;

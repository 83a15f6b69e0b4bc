-- Generic packages with bodies declared in an architecture and in a process, each instantiated twice
-- beside it: every instance's body reads its own generics.
entity tb is
end entity;

architecture sim of tb is
  package counter_pkg is
    generic (start : integer);
    constant next_one : integer := start + 1;
    function first return integer;
  end package;
  package body counter_pkg is
    constant twice : integer := 2 * start;
    function first return integer is
    begin
      return twice - start;
    end function;
  end package body;
  package from_one is new counter_pkg generic map (start => 1);
  package from_ten is new counter_pkg generic map (start => 10);
begin
  process
    package scale_pkg is
      generic (factor : integer);
      function scaled(x : integer) return integer;
    end package;
    package body scale_pkg is
      function scaled(x : integer) return integer is
      begin
        return x * factor;
      end function;
    end package body;
    package by_two is new scale_pkg generic map (factor => 2);
    package by_three is new scale_pkg generic map (factor => 3);
  begin
    report integer'image(from_one.first) & " " & integer'image(from_ten.first) & " " &
      integer'image(from_one.next_one) & " " & integer'image(from_ten.next_one);
    report integer'image(by_two.scaled(7)) & " " & integer'image(by_three.scaled(7));
    wait;
  end process;
end architecture;

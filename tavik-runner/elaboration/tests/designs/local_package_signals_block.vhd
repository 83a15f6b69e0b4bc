-- A package declared in a block, with a body whose impure function reads the package's signal, and a
-- package declared in a process with constants and a function.
entity tb is
end entity tb;

architecture sim of tb is
begin
  b : block is
    package flags is
      signal ready : boolean := false;
      signal level : integer range 0 to 7 := 1;
      impure function weight return integer;
    end package flags;

    package body flags is
      impure function weight return integer is
      begin
        if ready then
          return level * 10;
        end if;
        return -level;
      end function;
    end package body flags;

    use flags.all;
  begin
    level <= 3 after 2 ns, 5 after 4 ns;
    ready <= true after 3 ns;

    watch : process is
      package limits is
        constant high : integer := 40;
        function over(x : integer) return boolean;
      end package limits;
      package body limits is
        function over(x : integer) return boolean is
        begin
          return x > high;
        end function;
      end package body limits;
      use limits.all;
    begin
      for t in 1 to 5 loop
        wait for 1 ns;
        report "t" & integer'image(t) & ": weight " & integer'image(weight) & ", over " &
               boolean'image(over(weight));
      end loop;
      assert not over(weight) report "weight over the limit" severity failure;
      wait;
    end process;
  end block b;
end architecture sim;

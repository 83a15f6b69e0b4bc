-- Generic packages instantiated in processes of a bench, whose generic subprogram actuals
-- are declared there too and read the variables of the process.
package apply_pkg is
  generic (impure function step(i : integer) return integer; name : string);
  impure function apply(i : integer; times : natural) return integer;
  procedure show(i : integer);
end package;

package body apply_pkg is
  impure function apply(i : integer; times : natural) return integer is
    variable r : integer := i;
  begin
    for k in 1 to times loop
      r := step(r);
    end loop;
    return r;
  end function;
  procedure show(i : integer) is
  begin
    report name & ": " & integer'image(i) & " -> " & integer'image(step(i));
  end procedure;
end package body;

entity tb is
end entity;

architecture sim of tb is
  function twice(i : integer) return integer is
  begin
    return 2 * i;
  end function;
  package doubler is new work.apply_pkg generic map (step => twice, name => "doubler");
begin
  workers : for w in 1 to 2 generate
    process
      variable stride : integer := 10 * w;
      impure function add_stride(i : integer) return integer is
      begin
        return i + stride;
      end function;
      package adder is new work.apply_pkg generic map (step => add_stride, name => "adder" & integer'image(w));

      procedure nested_use(i : integer) is
      begin
        adder.show(i);
      end procedure;
    begin
      report "worker " & integer'image(w) & ": " & integer'image(adder.apply(1, 3));
      stride := -1;
      report "worker " & integer'image(w) & " after stride change: " & integer'image(adder.apply(1, 3));
      nested_use(5);
      wait;
    end process;
  end generate;

  process
  begin
    wait for 1 ns;
    report "doubler " & integer'image(doubler.apply(3, 4));
    doubler.show(21);
    wait;
  end process;
end architecture;

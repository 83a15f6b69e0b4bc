-- Fields of an alias of an external name of a record signal, and elements and slices of them: a process
-- sensitive to one field or element wakes only when it changes, drivers and forces cover only the part,
-- and their implicit signals and attributes are those of the part.
package types is
  type rec is record
    a : integer;
    b : bit_vector(0 to 3);
  end record;
end package;

use work.types.all;
entity dut is
end entity;
architecture a of dut is
  signal r : rec := (0, "0000");
  signal w : rec := (0, "0000");
begin
  r.a <= 1 after 10 ns, 2 after 30 ns;
  r.b <= "1000" after 20 ns, "1010" after 40 ns;
  process (w)
  begin
    report "w.a=" & integer'image(w.a) & " w.b=" & to_string(w.b);
  end process;
end architecture;

use work.types.all;
entity tb is
end entity;
architecture a of tb is
begin
  u : entity work.dut;
  b : block
    alias er is <<signal .tb.u.r : rec>>;
    alias ew is <<signal .tb.u.w : rec>>;
    alias b2_stable is er.b(2)'stable(5 ns);
  begin
    on_a : process (er.a)
    begin
      report "a " & integer'image(er.a) & " last " & integer'image(er.a'last_value);
    end process;
    on_b0 : process (er.b(0))
    begin
      report "b(0) " & bit'image(er.b(0));
    end process;
    on_slice : process
    begin
      wait on er.b(1 to 2);
      report "b(1 to 2) " & to_string(er.b(1 to 2)) & " b event " & boolean'image(er.b'event);
    end process;
    on_stable : process (b2_stable)
    begin
      report "b(2) stable " & boolean'image(b2_stable);
    end process;
    ew.a <= 5 after 1 ns;
    drive_b : process
    begin
      ew.b <= "1111";
      wait for 2 ns;
      ew.b(1) <= force '0';
      wait for 1 ns;
      ew.b(1) <= release;
      wait;
    end process;
  end block;
end architecture;

-- Several statements of one block wait on the same aliases of external names whose objects an instance
-- after the block elaborates: processes sensitive to all, to a field's element and to a slice, a wait
-- until, concurrent assignments reading a field and an element, and a process driving the instance's signal.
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
  signal v : bit_vector(7 downto 0) := x"00";
  signal in_from_tb : integer := 0;
begin
  process
  begin
    for n in 1 to 4 loop
      wait for 10 ns;
      r.a <= r.a + 1;
      r.b(n - 1) <= '1';
      v <= v(6 downto 0) & not v(7);
    end loop;
    wait;
  end process;
  process (in_from_tb)
  begin
    report "dut sees " & integer'image(in_from_tb);
  end process;
end architecture;

use work.types.all;
entity tb is
end entity;
architecture a of tb is
  signal copy : integer := -1;
  signal copy_b : bit := '0';
begin
  outer : block
  begin
    inner : block
      alias er is <<signal .tb.u.r : rec>>;
      alias ev is <<signal .tb.u.v : bit_vector(7 downto 0)>>;
    begin
      p_all : process (all)
      begin
        report "all r.a=" & integer'image(er.a) & " v=" & to_string(ev);
      end process;
      p_elem : process (er.b(2), ev(7 downto 6))
      begin
        report "elem b2=" & bit'image(er.b(2)) & " v76=" & to_string(ev(7 downto 6));
      end process;
      p_until : process
      begin
        wait until er.a = 3;
        report "until a=3 at " & time'image(now) & " event " & boolean'image(er'event) & " last_event " & time'image(er.b'last_event);
        wait;
      end process;
      copy <= er.a * 10;
      copy_b <= ev(0) and er.b(0);
      drive : process
      begin
        wait for 15 ns;
        <<signal .tb.u.in_from_tb : integer>> <= 5;
        wait for 10 ns;
        <<signal .tb.u.in_from_tb : integer>> <= 6;
        wait;
      end process;
    end block;
  end block;
  u : entity work.dut;
  process (copy, copy_b)
  begin
    report "copy=" & integer'image(copy) & " copy_b=" & bit'image(copy_b);
  end process;
end architecture;

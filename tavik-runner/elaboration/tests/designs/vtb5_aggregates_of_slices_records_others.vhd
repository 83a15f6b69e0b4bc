-- Building frames with VHDL-2008 aggregates: array aggregates whose elements are slices and whole
-- vectors (positional and with others), record aggregates with others and a choice list of fields,
-- nested record/array aggregates, and an aggregate of slices as an assignment target.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  type hdr_t is record
    src, dst : std_logic_vector(3 downto 0);
    len : natural;
    urgent, last : boolean;
  end record;
  type frame_t is record
    hdr : hdr_t;
    body_bytes : std_logic_vector(15 downto 0);
  end record;
  signal frame : frame_t;
begin
  process
    variable w : std_logic_vector(15 downto 0);
    variable a, b : std_logic_vector(3 downto 0) := x"A";
    variable h : hdr_t;
    variable nib1, nib2 : std_logic_vector(3 downto 0);
    variable mid : std_logic_vector(7 downto 0);
  begin
    w := (x"1", a, "0011", x"F");
    report "slices " & to_hstring(w);
    b := x"5";
    w := (a, b, others => '0');
    report "with others " & to_hstring(w);
    w := (b & a, x"C", '1', '0', '0', '1');
    report "mixed " & to_hstring(w);
    h := (src | dst => x"3", len => 4, others => false);
    report "record " & to_hstring(h.src) & to_hstring(h.dst) & " " & integer'image(h.len) & " " &
      boolean'image(h.urgent) & boolean'image(h.last);
    h := (x"1", x"2", 9, true, others => false);
    frame <= (hdr => h, body_bytes => (7 downto 0 => '1', others => 'Z'));
    wait for 1 ns;
    report "frame " & to_hstring(frame.hdr.src) & " len " & integer'image(frame.hdr.len) & " body " &
      to_string(frame.body_bytes);
    (nib1, mid, nib2) := w;
    report "target " & to_hstring(nib1) & " " & to_hstring(mid) & " " & to_hstring(nib2);
    (nib1, nib2) := std_logic_vector'(x"7E");
    report "pair " & to_hstring(nib1) & to_hstring(nib2);
    wait;
  end process;
end architecture;

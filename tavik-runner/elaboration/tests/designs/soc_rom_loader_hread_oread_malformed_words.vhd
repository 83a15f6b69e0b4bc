library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
entity tb is end entity;
architecture sim of tb is
  type strs_t is array (natural range <>) of line;
begin
  process
    variable l  : line;
    variable w  : std_logic_vector(15 downto 0);
    variable b6 : std_logic_vector(5 downto 0);
    variable ok : boolean;
    procedure try(s : string) is
    begin
      l := new string'(s);
      w := (others => 'U');
      hread(l, w, ok);
      report "hread '" & s & "': " & boolean'image(ok) & " " & to_string(w) & " rest '" & l.all & "'";
      deallocate(l);
    end procedure;
    procedure try6(s : string) is
    begin
      l := new string'(s);
      b6 := (others => 'U');
      hread(l, b6, ok);
      report "hread6 '" & s & "': " & boolean'image(ok) & " " & to_string(b6) & " rest '" & l.all & "'";
      l := new string'(s);
      oread(l, b6, ok);
      report "oread6 '" & s & "': " & boolean'image(ok) & " " & to_string(b6) & " rest '" & l.all & "'";
    end procedure;
  begin
    try("12345");
    try("123");
    try("0x12");
    try("  beef  ");
    try("XZ-U");
    try("");
    try("1_2_3_4");
    try("12__34");
    try("_1234");
    try6("3F");
    try6("7F");
    try6("77");
    try6("0ff");
    std.env.finish;
  end process;
end architecture;

-- User-defined attributes of the declarations of a generic package, read in its body through two instances.
package tagged_gen is
  generic (n : integer; name : string);
  attribute scale : integer;
  attribute label_of : string;
  constant k : integer := 0;
  attribute scale of k : constant is n * 2;
  attribute label_of of k : constant is name & "!";
  function scaled return integer;
  function labelled return string;
end package;
package body tagged_gen is
  function scaled return integer is
  begin
    return k'scale + 1;
  end function;
  function labelled return string is
  begin
    return k'label_of & "?";
  end function;
end package body;
entity tb is
end entity;
architecture a of tb is
  package five is new work.tagged_gen generic map (n => 5, name => "five");
  package seven is new work.tagged_gen generic map (n => 7, name => "seven");
begin
  process
  begin
    report integer'image(five.scaled) & " " & integer'image(seven.scaled);
    report five.labelled & " " & seven.labelled;
    report integer'image(five.k'scale) & " " & seven.k'label_of;
    wait;
  end process;
end architecture;

-- User-defined attributes that a generic package's declaration gives its constants, a type and a function,
-- read in the package body through two instances; the values read the generics, and one is not static.
package tagged_gen is
  generic (n : integer; name : string);
  attribute scale : integer;
  attribute label_of : string;
  type word is (w0, w1);
  attribute scale of word : type is n + 1;
  function f return integer;
  attribute scale of f : function is n + 3;
  constant k : integer := 0;
  attribute scale of k : constant is n * 2;
  attribute label_of of k : constant is name & "!";
  constant late : integer := 0;
  attribute scale of late : constant is integer(time'pos(now)) + n + 4;
  function scaled return integer;
  function labelled return string;
  function all_scales return string;
end package;
package body tagged_gen is
  function f return integer is
  begin
    return 0;
  end function;
  function scaled return integer is
  begin
    return k'scale + 1;
  end function;
  function labelled return string is
  begin
    return k'label_of & "?";
  end function;
  function all_scales return string is
  begin
    return integer'image(word'scale) & integer'image(f'scale) & integer'image(late'scale);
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
    report five.all_scales & " " & seven.all_scales;
    wait;
  end process;
end architecture;

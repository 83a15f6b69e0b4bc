entity tb is
  attribute author : string;
  attribute author of tb : entity is "hw team";
end entity;
architecture a of tb is
  group pin2pin is (signal, signal);
  group path_grp is (signal <>);
  group labels is (label, label <>);
  attribute max_delay : time;
  attribute cost : integer;
  attribute tag : string;
  attribute note : string;
  signal s1, s2, s3 : bit;
  constant k : integer := 3;
  type st is (s_idle, s_run);
  subtype small is integer range 0 to 7;
  procedure pr(x : integer) is begin null; end;
  function fn(x : integer) return integer is begin return x; end;
  group g1 : pin2pin (s1, s2);
  group g2 : path_grp (s1, s2, s3);
  attribute max_delay of g1 : group is 5 ns;
  attribute max_delay of g2 : group is 12 ns;
  attribute cost of s1 : signal is 1;
  attribute cost of others : signal is 99;
  attribute tag of all : constant is "const";
  attribute tag of st : type is "a type";
  attribute tag of small : subtype is "a subtype";
  attribute tag of pr : procedure is "proc";
  attribute tag of fn [integer return integer] : function is "func";
  attribute tag of s_idle : literal is "lit";
  attribute tag of lbl : label is "the label";
  attribute tag of a : architecture is "arch";
  attribute note of all : label is "any label";
begin
  lbl : process
  begin
    report "g1 " & time'image(g1'max_delay) & " g2 " & time'image(g2'max_delay);
    report "cost " & integer'image(s1'cost) & " " & integer'image(s2'cost) & " " & integer'image(s3'cost);
    report k'tag & " | " & st'tag & " | " & small'tag & " | " & pr'tag & " | " & fn'tag;
    report s_idle'tag & " | " & lbl'tag & " | " & a'tag & " | " & tb'author & " | " & lbl'note;
    report other'note;
    wait;
  end process;
  other : process begin wait; end process;
end;

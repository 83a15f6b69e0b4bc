-- 'SIMPLE_NAME of extended identifiers and character literals reads the same whether the
-- expression around it is folded during analysis or evaluated while the model runs.
package \Pk 1\ is
  constant \C k\ : integer := 1;
end package;

entity \E x\ is
  port (\in\ : in bit);
end entity;

architecture \A.x\ of \E x\ is
  constant \K k\ : integer := 2;
  type \T t\ is ('x', \L l\, Plain);
  signal \a\\b\ : bit;
  component \Co\ is end component;
  constant folded : string := \K k\'simple_name & "|" & \a\\b\'simple_name & "|" & \T t\'simple_name;
begin
  \G g\ : if true generate
  begin
  end generate;
  \p r\ : process
    variable \v v\ : integer;
    function \f f\ return integer is begin return 1; end;
  begin
    report folded;
    report bit'image(\in\) & " " & \K k\'simple_name & "|" & \a\\b\'simple_name & "|" & \T t\'simple_name;
    report \L l\'simple_name & "|" & \p r\'simple_name & "|" & \v v\'simple_name & "|" & \G g\'simple_name
      & "|" & \E x\'simple_name & "|" & \A.x\'simple_name & "|" & work.\Pk 1\'simple_name
      & "|" & work.\Pk 1\.\C k\'simple_name & "|" & \f f\'simple_name & "|" & \Co\'simple_name
      & "|" & \in\'simple_name & "|" & Plain'simple_name;
    report 'x'[return \T t\]'simple_name & " " & bit'image(\in\) & 'x'[return \T t\]'simple_name;
    wait;
  end process;
end architecture;

entity tb is end;
architecture top of tb is
  signal s : bit := '1';
begin
  u : entity work.\E x\ port map (\in\ => s);
end;

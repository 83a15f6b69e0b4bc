-- Generic subprograms with `is <>` defaults of entities that default bindings choose, no local generic
-- having their names, take the subprograms visible where the instances stand: a known profile takes the
-- one that fits, a profile over a generic type the one that fits the instance's actual.
entity printer is
  generic (init : integer; function to_str(x : integer) return string is <>);
end entity;
architecture a of printer is
begin
  process
  begin
    report "printer: " & to_str(init);
    wait;
  end process;
end architecture;

entity shower is
  generic (type t; value : t; function image(x : t) return string is <>);
end entity;
architecture a of shower is
begin
  process
  begin
    report "shower: " & image(value);
    wait;
  end process;
end architecture;

entity tb is
end entity;
architecture a of tb is
  component printer is
    generic (init : integer);
  end component;
  component shower is
    generic (type t; value : t);
  end component;
  function to_str(x : integer) return string is
  begin
    return "int " & integer'image(x);
  end function;
  function image(x : integer) return string is
  begin
    return "integer " & integer'image(x);
  end function;
  function image(x : bit_vector) return string is
  begin
    return "bits " & to_string(x);
  end function;
  function image(x : boolean) return string is
  begin
    return "flag " & boolean'image(x);
  end function;
begin
  u : printer generic map (init => 42);
  s1 : shower generic map (t => integer, value => 7);
  s2 : shower generic map (t => bit_vector(3 downto 0), value => "1010");
  s3 : shower generic map (t => boolean, value => true);
end architecture;

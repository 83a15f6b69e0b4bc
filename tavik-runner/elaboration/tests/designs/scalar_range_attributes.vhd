entity tb is
end entity;

architecture a of tb is
  subtype small is integer range 1 to 3;
  type level is (low, mid, high);
  subtype whole is integer range integer'range;
begin
  process
    variable n : natural := 0;
  begin
    for i in small'reverse_range loop
      report "small " & integer'image(i);
    end loop;
    for l in level'range loop
      report "level " & level'image(l);
    end loop;
    for b in boolean'reverse_range loop
      report "boolean " & boolean'image(b);
    end loop;
    report "whole " & integer'image(whole'low) & " to " & integer'image(whole'high);
    for c in character'range loop
      n := n + 1;
    end loop;
    report "characters " & integer'image(n);
    wait;
  end process;
end architecture;

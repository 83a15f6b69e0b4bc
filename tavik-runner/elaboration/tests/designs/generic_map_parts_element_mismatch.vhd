-- An element of another length than the element subtype that an earlier part gave an unconstrained
-- generic associated in parts is an error.
package p is
  type word_array is array (natural range <>) of bit_vector;
  type entry is record
    name : string;
    code : bit_vector;
  end record;
end package;
use work.p.all;
entity child is
  generic (words : word_array; e : entry);
end entity;
architecture a of child is
begin
  process begin
    for i in words'range loop
      report "word " & integer'image(i) & " " & to_string(words(i)) & " " &
        integer'image(words(i)'left) & ":" & integer'image(words(i)'right);
    end loop;
    report "entry " & e.name & " " & to_string(e.code) & " " & integer'image(e.code'length);
    wait;
  end process;
end architecture;
use work.p.all;
entity tb is end entity;
architecture a of tb is
  constant w0 : bit_vector(7 downto 4) := "1010";
begin
  u : entity work.child generic map (
    words(1) => w0, words(2) => "01",
    e.name => "first", e.code => "101");
  v : entity work.child generic map (
    words(0) => "11", words(1) => "00",
    e => (name => "second", code => "1"));
end architecture;
